# Icons are drawn as SVG in content/icons; the game reads them as 256 px PNGs made here at build
# time, so the repository holds only text. Each picture is its own command, so editing one SVG
# redraws only that PNG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB TESSAROK_ICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/icons/*.svg)
set(TESSAROK_GENERATED_DIR ${CMAKE_BINARY_DIR}/share/tessarok/generated)
set(TESSAROK_ICON_DIR ${TESSAROK_GENERATED_DIR}/icons)
set(TESSAROK_ICON_SIZE 256)

set(TESSAROK_ICONS)
foreach(svg ${TESSAROK_ICON_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${TESSAROK_ICON_DIR}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSAROK_ICON_DIR}
    COMMAND ${RSVG_CONVERT} --width ${TESSAROK_ICON_SIZE} --height ${TESSAROK_ICON_SIZE} --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing icon ${name}"
    VERBATIM)
  list(APPEND TESSAROK_ICONS ${png})
endforeach()

add_custom_target(tessarok_icons DEPENDS ${TESSAROK_ICONS})
add_dependencies(tessarok tessarok_icons)
add_dependencies(tessarok-tests tessarok_icons)
add_dependencies(tessarok-dev tessarok_icons)

install(DIRECTORY ${TESSAROK_GENERATED_DIR}/ DESTINATION share/tessarok/generated)
