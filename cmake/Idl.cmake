find_program(WIDL ${MINGW_ARCH}-w64-mingw32-widl REQUIRED)

# Wine's folders are for widl alone; the compiler sees MinGW's headers only.
find_path(SYSTEM_IDL_DIR oaidl.idl PATHS /usr/include/wine/wine/windows NO_DEFAULT_PATH REQUIRED)
find_path(SYSTEM_TYPELIB_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows NO_DEFAULT_PATH REQUIRED)

file(GLOB CONTRACT_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/contracts/*.idl)

# zelvan_widl(<idl> <output> <option>...): a rule that makes <output> in the current binary folder.
function(zelvan_widl idl output)
    get_filename_component(idl ${idl} ABSOLUTE)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${WIDL} -I ${PROJECT_SOURCE_DIR}/contracts -I ${SYSTEM_IDL_DIR} -L ${SYSTEM_TYPELIB_DIR}
                ${ARGN} -o ${output} ${idl}
        DEPENDS ${idl} ${CONTRACT_FILES}
        VERBATIM)
endfunction()
