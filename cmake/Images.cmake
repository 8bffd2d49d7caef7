# Rules that turn SVG drawings into images for resource scripts. Each image has the size that its drawing declares, and
# is made in the current binary folder. A script that names one needs it in its OBJECT_DEPENDS.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
find_program(IMAGEMAGICK NAMES magick convert REQUIRED)

function(zelvan_convert_svg svg output)
    get_filename_component(svg ${svg} ABSOLUTE)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${RSVG_CONVERT} --output ${output}.png ${svg}
        COMMAND ${ARGN}
        DEPENDS ${svg}
        VERBATIM)
endfunction()

# zelvan_icon(<svg> <ico>): 32 bits a pixel, with the drawing's transparency.
function(zelvan_icon svg ico)
    zelvan_convert_svg(${svg} ${ico} ${ICOTOOL} --create --bit-depth=32 --output=${ico} ${ico}.png)
endfunction()

# zelvan_icons(<list> <svg>...): an icon for each drawing, named after it with the ending .ico; sets <list> to their
# paths, for the script's OBJECT_DEPENDS.
function(zelvan_icons list)
    set(icons)
    foreach(drawing ${ARGN})
        get_filename_component(name ${drawing} NAME_WE)
        zelvan_icon(${drawing} ${name}.ico)
        list(APPEND icons ${CMAKE_CURRENT_BINARY_DIR}/${name}.ico)
    endforeach()
    set(${list} ${icons} PARENT_SCOPE)
endfunction()

# zelvan_bitmap(<svg> <bmp>): 24 bits a pixel; what the drawing leaves transparent is white.
function(zelvan_bitmap svg bmp)
    zelvan_convert_svg(${svg} ${bmp} ${IMAGEMAGICK} ${bmp}.png -background white -flatten -type TrueColor BMP3:${bmp})
endfunction()
