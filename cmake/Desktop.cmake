# The desktop entry and the application icon. The icon is drawn as SVG in packaging/ and made
# into the sizes a desktop's icon theme looks for at build time.
set(TESSAROK_APP_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/tessarok.svg)
set(TESSAROK_APP_ICON_DIR ${CMAKE_BINARY_DIR}/share/icons/hicolor)
set(TESSAROK_APP_ICON_SIZES 32 48 64 128 256)

set(TESSAROK_APP_ICONS)
foreach(size ${TESSAROK_APP_ICON_SIZES})
  set(dir ${TESSAROK_APP_ICON_DIR}/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${dir}/tessarok.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${dir}/tessarok.png ${TESSAROK_APP_ICON_SVG}
    DEPENDS ${TESSAROK_APP_ICON_SVG}
    COMMENT "Drawing the application icon at ${size} px"
    VERBATIM)
  list(APPEND TESSAROK_APP_ICONS ${dir}/tessarok.png)
endforeach()
add_custom_target(tessarok_app_icon ALL DEPENDS ${TESSAROK_APP_ICONS})

install(DIRECTORY ${TESSAROK_APP_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${TESSAROK_APP_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)

# The entry names the installed game by its full path, known only once the prefix is: a prefix
# outside PATH (a folder in the home, a test install) still starts from the menu.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/tessarok.desktop.in\" entry)
  string(REPLACE \"@TESSAROK_EXEC@\" \"\${CMAKE_INSTALL_PREFIX}/bin/tessarok\" entry \"\${entry}\")
  file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tessarok.desktop\" \"\${entry}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tessarok.desktop\")
")
