#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the game with
# Clang as well, so that a compiler-specific break is caught. Warnings are
# errors in all three. Installs what it needs (Debian packages) when it is
# missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

need=()
command -v pkg-config >/dev/null || need+=(pkg-config)
pkg-config --exists vterm 2>/dev/null || need+=(libvterm-dev)
pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v clang++ >/dev/null || need+=(clang)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
if [ ${#need[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null; then
    echo "Please install: ${need[*]}" >&2
    exit 1
  fi
  echo "Installing ${need[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" </dev/null
fi

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
# Line tables only: enough for the sanitizers' reports, much cheaper to build.
debug_flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARROW_WERROR=ON)

build() {  # build DIR CMAKE-ARGS...
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

# The tests of one build run while the next build compiles: they spend most
# of their time waiting on the pseudo-terminal, not on the processor.
run_tests() {  # run_tests NAME DIR
  (cd "$2" && ctest --output-on-failure -j"$jobs" </dev/null >"$2/ctest.log" 2>&1)
}

echo "== normal build"
build "$root/build-test-normal" "${debug_flags[@]}"
echo "== normal tests (in the background)"
run_tests normal "$root/build-test-normal" &
normal_tests=$!

echo "== sanitize build"
build "$root/build-test-sanitize" "${debug_flags[@]}" -DTARROW_SANITIZE=ON
echo "== sanitize tests (in the background)"
run_tests sanitize "$root/build-test-sanitize" &
sanitize_tests=$!

echo "== clang build of the game"
build "$root/build-test-clang" -DCMAKE_BUILD_TYPE=Release -DTARROW_WERROR=ON -DTARROW_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++
"$root/build-test-clang/tarrow-check" "$root/gamefiles"

status=0
for variant in normal sanitize; do
  pid_var="${variant}_tests"
  if wait "${!pid_var}"; then result=passed; else result=FAILED; status=1; fi
  echo "== $variant tests: $result"
  tail -n 8 "$root/build-test-$variant/ctest.log"
  [ "$result" = FAILED ] && cat "$root/build-test-$variant/ctest.log"
done
exit "$status"
