#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the game with
# Clang as well, so that a compiler-specific break is caught. Warnings are
# errors in all three. Installs what it needs (Debian packages) when it is
# missing.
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
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
install_missing "${need[@]}"

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
# Line tables only: enough for the sanitizers' reports, much cheaper to build.
debug_flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARROW_WERROR=ON)

build() {  # build DIR CMAKE-ARGS...
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

run_tests() {  # run_tests DIR
  (cd "$1" && ctest --output-on-failure -j"$jobs" </dev/null)
}

# The end-to-end tests watch a real terminal; they run on a quiet machine,
# not beside a compiler.
echo "== normal build"
build "$root/build-test-normal" "${debug_flags[@]}"
echo "== normal tests"
run_tests "$root/build-test-normal"

echo "== sanitize build"
build "$root/build-test-sanitize" "${debug_flags[@]}" -DTARROW_SANITIZE=ON
echo "== sanitize tests"
run_tests "$root/build-test-sanitize"

echo "== clang build of the game"
build "$root/build-test-clang" -DCMAKE_BUILD_TYPE=Release -DTARROW_WERROR=ON -DTARROW_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++
"$root/build-test-clang/tarrow-check" "$root/gamefiles"
