set(SERVER_TEMPLATE_DIR ${CMAKE_CURRENT_LIST_DIR}/server)

# zelvan_com_server(<name> <source>...): the DLL <name>.dll with the four exports of a COM server.
function(zelvan_com_server name)
    add_library(${name} MODULE ${ARGN} ${SERVER_TEMPLATE_DIR}/Exports.def)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PRIVATE Platform Contracts)
    # Binds the undecorated exports to the decorated names that 32-bit code gives them.
    target_link_options(${name} PRIVATE LINKER:--enable-stdcall-fixup)
endfunction()

# zelvan_control_server(<name> CLSID <guid> IID <guid> LIBID <guid> APPID <guid> WIDTH <units> HEIGHT <units>
#                       [CLASS_HELP <text>] [ICONS <svg>...])
#
# Builds the current folder into the server of the control <name>.UICtrl, in the namespace named after the folder. The
# folder holds UICtrl.cpp and Toolbox.svg, which go into the DLL only, with the module made from Module.cpp.in. All its
# other sources and its Resources.rc make the library <name>Model, which tests link too. Resources.rc finds each of the
# ICONS under the drawing's name with the ending .ico.
function(zelvan_control_server NAME)
    cmake_parse_arguments(PARSE_ARGV 1 SERVER "" "CLSID;IID;LIBID;APPID;WIDTH;HEIGHT;CLASS_HELP" ICONS)
    if(NOT SERVER_CLASS_HELP)
        set(SERVER_CLASS_HELP "${NAME}.UICtrl Class")
    endif()
    set(generated ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(SERVER_FOLDER ${CMAKE_CURRENT_SOURCE_DIR} NAME)

    zelvan_icons(icons ${SERVER_ICONS})
    add_library(${NAME}Resources OBJECT Resources.rc ${icons})
    set_source_files_properties(Resources.rc PROPERTIES OBJECT_DEPENDS "${icons}")
    target_include_directories(${NAME}Resources PRIVATE ${generated})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/UICtrl\\.cpp$")
    add_library(${NAME}Model STATIC ${sources})
    target_precompile_headers(${NAME}Model REUSE_FROM Platform)
    target_link_libraries(${NAME}Model PUBLIC Framework INTERFACE $<TARGET_OBJECTS:${NAME}Resources>)
    add_dependencies(${NAME}Model ${NAME}Resources)

    foreach(template Server.idl Server.rc AppId.rgs Class.rgs Module.cpp)
        configure_file(${SERVER_TEMPLATE_DIR}/${template}.in ${template} @ONLY)
    endforeach()
    zelvan_widl(${generated}/Server.idl Server.h -h)
    zelvan_widl(${generated}/Server.idl Server.tlb -t)
    zelvan_widl(${generated}/Server.idl Server_i.c -u)
    zelvan_widl(${generated}/Server.idl Server_p.c -p -Oif)
    zelvan_widl(${SERVER_TEMPLATE_DIR}/Unregistered.idl Unregistered.tlb -t)
    zelvan_bitmap(Toolbox.svg Toolbox.bmp)

    set(embedded Server.tlb Unregistered.tlb Toolbox.bmp AppId.rgs Class.rgs)
    list(TRANSFORM embedded PREPEND ${generated}/)
    set_source_files_properties(${generated}/Server.rc PROPERTIES OBJECT_DEPENDS "${embedded}")
    set_source_files_properties(${SERVER_TEMPLATE_DIR}/ProxyStub.c PROPERTIES OBJECT_DEPENDS ${generated}/Server_p.c)

    zelvan_com_server(${NAME} UICtrl.cpp ${generated}/Module.cpp ${SERVER_TEMPLATE_DIR}/ProxyStub.c
                      ${generated}/Server.h ${generated}/Server_i.c ${generated}/Server.rc)
    target_link_libraries(${NAME} PRIVATE ${NAME}Model rpcrt4)
    add_dependencies(${NAME} Ordalith)
endfunction()
