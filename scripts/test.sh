#!/usr/bin/env bash
# Checks the sources' layout (clang-format), builds the game and runs every
# test twice: in a normal build with GCC, and in a Clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer (so a compiler-specific
# break is caught too); then the Windows build,
# cross-compiled with MinGW-w64 and run under Wine (scripts/test_windows.sh);
# then the web page, built with Emscripten and tested in headless Chromium
# (scripts/test_web.sh).
# Warnings are errors in all of them. Installs what it needs (Debian
# packages) when it is missing; uses ccache when it is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"

need=()
command -v pkg-config >/dev/null || need+=(pkg-config)
pkg-config --exists vterm 2>/dev/null || need+=(libvterm-dev)
pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v clang++ >/dev/null || need+=(clang)
command -v clang-format >/dev/null || need+=(clang-format)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v lintian >/dev/null || need+=(lintian)
install_missing "${need[@]}"

# ccache: paths inside the tree are hashed relative to it, so that another
# clone of the tree finds the objects this one built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
# Line tables only: enough for the sanitizers' reports, much cheaper to build.
debug_flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARROW_WERROR=ON
             -DBUILD_TESTING=ON)

build() {  # build DIR CMAKE-ARGS...
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

run_tests() {  # run_tests DIR
  (cd "$1" && ctest --output-on-failure -j"$jobs" </dev/null)
}

# The layout of the sources first: it takes seconds.
echo "== format"
bash "$root/scripts/check_format.sh"

# The end-to-end tests watch a real terminal; they run on a quiet machine,
# not beside a compiler.
echo "== gcc build"
build "$root/build-test-gcc" "${debug_flags[@]}"
echo "== gcc tests"
run_tests "$root/build-test-gcc"

echo "== clang sanitize build"
build "$root/build-test-clang" "${debug_flags[@]}" -DTARROW_SANITIZE=ON \
  -DCMAKE_CXX_COMPILER=clang++
echo "== clang sanitize tests"
run_tests "$root/build-test-clang"

# Windows: cross-built with MinGW-w64 and run under Wine, against the GCC
# build's game.
bash "$root/scripts/test_windows.sh" "$root/build-test-gcc"

# The web page: built with Emscripten and played in headless Chromium,
# against the GCC build's game.
bash "$root/scripts/test_web.sh" "$root/build-test-gcc"
