# The web page (Emscripten): the game compiled to WebAssembly and the page
# around it, in the site folder of the build (index.html, tarrow-page.js,
# tarrow.js, tarrow.wasm, tarrow.data with the data files, xterm.js's
# files, LICENSE.txt and THIRD-PARTY.txt), ready for any static web
# server. cpack -G ZIP in the build folder packs it as
# tarrow-VERSION-web.zip, with a short README.txt and NEWS.txt
# (scripts/release.sh and the test command pack the same files).
set(TARROW_SITE ${CMAKE_BINARY_DIR}/site)
# xterm.js and its fit addon as web/package-lock.json pins them, installed
# beforehand (npm ci in web/; scripts/play_web.sh and the tests do it): the
# build itself fetches nothing.
set(TARROW_NODE_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules CACHE PATH
  "The node_modules folder that holds @xterm/xterm and @xterm/addon-fit")
set(TARROW_XTERM_FILES
  ${TARROW_NODE_MODULES}/@xterm/xterm/lib/xterm.js
  ${TARROW_NODE_MODULES}/@xterm/xterm/css/xterm.css
  ${TARROW_NODE_MODULES}/@xterm/addon-fit/lib/addon-fit.js)
foreach(file ${TARROW_XTERM_FILES})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: run `npm ci` in ${CMAKE_SOURCE_DIR}/web first")
  endif()
endforeach()

# The notices of the others' code that the site carries (THIRD-PARTY.txt):
# xterm.js's and its addon's licences as their packages ship them, musl's
# as Emscripten ships it.
set(TARROW_MUSL_COPYRIGHT_FILE ${EMSCRIPTEN_ROOT_PATH}/system/lib/libc/musl/COPYRIGHT)
foreach(part XTERM:xterm FIT:addon-fit)
  string(REPLACE ":" ";" part ${part})
  list(GET part 0 key)
  list(GET part 1 package)
  set(folder ${TARROW_NODE_MODULES}/@xterm/${package})
  file(READ ${folder}/package.json manifest)
  string(JSON TARROW_${key}_VERSION GET ${manifest} version)
  file(READ ${folder}/LICENSE TARROW_${key}_LICENSE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${folder}/package.json ${folder}/LICENSE)
endforeach()
if(NOT EXISTS ${TARROW_MUSL_COPYRIGHT_FILE})
  message(FATAL_ERROR "${TARROW_MUSL_COPYRIGHT_FILE} is missing: the site's notices need it")
endif()
file(READ ${TARROW_MUSL_COPYRIGHT_FILE} TARROW_MUSL_COPYRIGHT)
configure_file(${CMAKE_SOURCE_DIR}/packaging/third-party-web.txt.in
  ${CMAKE_BINARY_DIR}/packaging/THIRD-PARTY.txt @ONLY)

# The site carries the game's licence and those notices.
set(TARROW_PAGE_FILES ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/tarrow-page.js
  ${CMAKE_BINARY_DIR}/packaging/THIRD-PARTY.txt)
set(TARROW_SITE_COPIES)
foreach(file ${TARROW_PAGE_FILES} ${TARROW_XTERM_FILES} ${CMAKE_SOURCE_DIR}/LICENSE)
  get_filename_component(name ${file} NAME)
  if(name STREQUAL "LICENSE")
    set(name LICENSE.txt)
  endif()
  add_custom_command(OUTPUT ${TARROW_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${TARROW_SITE}/${name}
    DEPENDS ${file})
  list(APPEND TARROW_SITE_COPIES ${TARROW_SITE}/${name})
endforeach()
add_custom_target(site ALL DEPENDS ${TARROW_SITE_COPIES})

# The game, in a worker that the page starts: a key is awaited from the
# page with the game's stack put aside (Asyncify); the data files are packed
# beside it and appear in /gamefiles; saved days live in the browser's
# IndexedDB, mounted by web/pre.js.
set_target_properties(tarrow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARROW_SITE} SUFFIX .js)
target_link_options(tarrow PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/${TARROW_DATA_FOLDER}@/${TARROW_DATA_FOLDER}")
# Emscripten 3.1.6 links an unoptimised (-O0) build with Asyncify wrongly: once
# the game has awaited a key, a file stream's seek fails, and rooms are read
# no more. A debug build is linked at -O1, which keeps its debug information.
target_link_options(tarrow PRIVATE $<$<CONFIG:Debug>:-O1>)
set_property(TARGET tarrow APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/pre.js ${TARROW_DATA_COPIES})

install(DIRECTORY ${TARROW_SITE}/ DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/docs/web-readme.txt DESTINATION . RENAME README.txt)
install(FILES ${CMAKE_SOURCE_DIR}/NEWS.md DESTINATION . RENAME NEWS.txt)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tarrow-${PROJECT_VERSION}-web)

# The data package's identifier made from its bytes, not at random, so
# that two builds of the same sources give the same tarrow.js.
add_custom_command(TARGET tarrow POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DJS=${TARROW_SITE}/tarrow.js -DDATA=${TARROW_SITE}/tarrow.data
          -P ${CMAKE_SOURCE_DIR}/cmake/fixed_package_id.cmake
  VERBATIM)
