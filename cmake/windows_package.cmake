# The Windows zip (scripts/release.sh packs it, the test command too; or
# cpack -G ZIP in the Windows build folder): tarrow-VERSION-win64/ with
# tarrow.exe, tarrow-check.exe, the gamefiles folder beside them, where both
# look first, a short README.txt, what is new (NEWS.txt), the game's
# licence (LICENSE.txt) and the notices of the compiler's runtime linked
# into the programs (THIRD-PARTY.txt).
install(TARGETS tarrow tarrow-check RUNTIME DESTINATION .)
install(FILES ${TARROW_DATA_SOURCES} DESTINATION ${TARROW_DATA_FOLDER})

# The zip's texts with Windows' line ends (CR LF), so that Notepad shows
# their lines on every Windows (the older ones take a lone line feed for no
# line end); made again whenever their source changes.
function(tarrow_windows_text source name)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/windows-texts/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_BINARY_DIR}/windows-texts/${name} DESTINATION .)
endfunction()
tarrow_windows_text(${CMAKE_SOURCE_DIR}/docs/windows-readme.txt README.txt)
tarrow_windows_text(${CMAKE_SOURCE_DIR}/NEWS.md NEWS.txt)
tarrow_windows_text(${CMAKE_SOURCE_DIR}/LICENSE LICENSE.txt)
tarrow_windows_text(${CMAKE_SOURCE_DIR}/packaging/third-party-windows.txt THIRD-PARTY.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tarrow-${PROJECT_VERSION}-win64)
