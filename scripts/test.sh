#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs what the tests
# need (Debian packages) when it is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

need=()
pkg-config --exists vterm 2>/dev/null || need+=(libvterm-dev)
command -v pkg-config >/dev/null || need+=(pkg-config)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing ${need[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" </dev/null
fi

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
for variant in normal sanitize; do
  dir="$root/build-test-$variant"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTARROW_WERROR=ON)
  [ "$variant" = sanitize ] && flags+=(-DTARROW_SANITIZE=ON)
  echo "== $variant build"
  cmake -S "$root" -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $variant tests"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" </dev/null)
done
