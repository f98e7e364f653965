# Run after the web link: Emscripten's file packager marks the data package
# with a random identifier (for a cache the page does not use), so two
# builds of the same sources would differ. The identifier is made from the
# package's own bytes instead.
#   cmake -DJS=tarrow.js -DDATA=tarrow.data -P fixed_package_id.cmake
file(SHA256 ${DATA} digest)
string(SUBSTRING ${digest} 0 32 id)
string(REGEX REPLACE "^(........)(....)(....)(....)(............)$" "\\1-\\2-\\3-\\4-\\5" id ${id})
file(READ ${JS} script)
string(REGEX REPLACE "package_uuid\":\"[0-9a-f-]+\"" "package_uuid\":\"${id}\"" fixed "${script}")
if(NOT fixed STREQUAL script)
  file(WRITE ${JS} "${fixed}")
endif()
