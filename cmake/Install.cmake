# The folders are fixed, because the programs find their assets at ../share/tidewhirl.
install(TARGETS tidewhirl tidewhirl-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/tidewhirl PATTERN README.md EXCLUDE)
install(FILES assets/icons/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tidewhirl.svg)

# The entry names the program by its whole path, and `cmake --install --prefix` chooses that only when it runs.
set(desktop_entry ${PROJECT_BINARY_DIR}/tidewhirl.desktop)
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tidewhirl.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION share/applications)
