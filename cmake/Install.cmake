# The program finds its assets at ../share/radever, so an installed game runs from any prefix.

install(TARGETS radever RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/radever" DESTINATION share)
install(FILES "${PROJECT_BINARY_DIR}/share/radever/icon.png" DESTINATION share/icons/hicolor/256x256/apps
        RENAME radever.png)
install(FILES cmake/radever.desktop DESTINATION share/applications)
