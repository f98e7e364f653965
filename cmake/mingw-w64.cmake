# Cross-builds the Windows (64-bit) game with MinGW-w64:
#   cmake -S . -B build-win --toolchain cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARROW_MINGW_PREFIX x86_64-w64-mingw32)
# The compilers with POSIX threads: the C++ library's threads and mutexes
# (which the test framework uses) are there only in that variant.
find_program(CMAKE_C_COMPILER NAMES ${TARROW_MINGW_PREFIX}-gcc-posix ${TARROW_MINGW_PREFIX}-gcc)
find_program(CMAKE_CXX_COMPILER NAMES ${TARROW_MINGW_PREFIX}-g++-posix ${TARROW_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${TARROW_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARROW_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run where they are built, under Wine.
find_program(TARROW_WINE wine)
if(TARROW_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARROW_WINE})
endif()
