# The program finds its assets at ../share/radever, so an installed game runs from any prefix.

set(packed "${PROJECT_BINARY_DIR}/share/radever")
install(TARGETS radever RUNTIME DESTINATION bin)
# The smaller icons are for the desktop alone.
install(DIRECTORY "${packed}" DESTINATION share REGEX "/share/radever/icons$" EXCLUDE)
install(FILES dist/radever.desktop DESTINATION share/applications)

foreach(pixels 48 64 128 256)
  set(icon "${packed}/icons/${pixels}.png")
  if(pixels EQUAL 256)
    set(icon "${packed}/icon.png")
  endif()
  install(FILES "${icon}" DESTINATION share/icons/hicolor/${pixels}x${pixels}/apps RENAME radever.png)
endforeach()
