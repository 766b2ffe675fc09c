# The icon, drawn once in icon/suma-diagonala.svg, rendered by rsvg-convert
# (package librsvg2-bin) at each of `icon_sizes`, in pixels; the drawing's
# edges fall on whole pixels at 16 and its multiples. Included by the
# platform's packaging file, which sets the sizes its system asks for and
# puts the renderings where that system looks for them.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "the icon needs rsvg-convert: apt-get install librsvg2-bin")
endif()

set(icon_source ${CMAKE_CURRENT_LIST_DIR}/icon/suma-diagonala.svg)
set(icon_renderings)
foreach(size IN LISTS icon_sizes)
  set(rendering ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}/suma-diagonala.png)
  add_custom_command(OUTPUT ${rendering} DEPENDS ${icon_source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${rendering} ${icon_source})
  list(APPEND icon_renderings ${rendering})
endforeach()
add_custom_target(icon ALL DEPENDS ${icon_renderings})
