# The Windows zip (cpack -G ZIP in the Windows build folder):
# tarrow-VERSION-win64.zip with tarrow.exe, tarrow-check.exe, the gamefiles
# folder beside them, where both look first, and a short README.txt.
install(TARGETS tarrow tarrow-check RUNTIME DESTINATION .)
install(FILES ${TARROW_DATA_SOURCES} DESTINATION ${TARROW_DATA_FOLDER})
# README.txt with Windows' line ends, so that Notepad shows its lines on
# every Windows (the older ones take a lone line feed for no line end).
configure_file(${CMAKE_SOURCE_DIR}/docs/windows-readme.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tarrow-${PROJECT_VERSION}-win64)
