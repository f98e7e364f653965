# The Windows zip (scripts/release.sh packs it, the test command too; or
# cpack -G ZIP in the Windows build folder): tarrow-VERSION-win64/ with
# tarrow.exe, tarrow-check.exe, the gamefiles folder beside them, where both
# look first, a short README.txt, what is new (NEWS.txt), the game's
# licence (LICENSE.txt) and the notices of the compiler's runtime linked
# into the programs (THIRD-PARTY.txt).
install(TARGETS tarrow tarrow-check RUNTIME DESTINATION .)
install(FILES ${TARROW_DATA_SOURCES} DESTINATION ${TARROW_DATA_FOLDER})
install(FILES ${CMAKE_SOURCE_DIR}/docs/windows-readme.txt DESTINATION . RENAME README.txt)
install(FILES ${CMAKE_SOURCE_DIR}/NEWS.md DESTINATION . RENAME NEWS.txt)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/third-party-windows.txt DESTINATION .
  RENAME THIRD-PARTY.txt)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tarrow-${PROJECT_VERSION}-win64)
