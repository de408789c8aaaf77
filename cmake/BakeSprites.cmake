# Every SVG under assets/ becomes a PNG of the size that it declares.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.svg)
set(sprites)
foreach(drawing ${drawings})
  string(REGEX REPLACE "\\.svg$" ".png" sprite ${CMAKE_BINARY_DIR}/baked/${drawing})
  add_custom_command(OUTPUT ${sprite} DEPENDS ${CMAKE_SOURCE_DIR}/assets/${drawing} VERBATIM
                     COMMAND ${RSVG_CONVERT} -o ${sprite} ${CMAKE_SOURCE_DIR}/assets/${drawing})
  list(APPEND sprites ${sprite})
endforeach()
add_custom_target(baked_sprites DEPENDS ${sprites})
add_dependencies(baked baked_sprites)
