#!/usr/bin/env bash
# Checks the sources' layout (clang-format), builds the game and runs every
# test twice: in a normal build with GCC, and in a Clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer (so a compiler-specific
# break is caught too); the web page, built with Emscripten and tested in
# headless Chromium (scripts/test_web.sh); and the Windows build,
# cross-compiled with MinGW-w64 and run under Wine (scripts/test_windows.sh).
# Each step's time is told; the builds run beside the tests (below).
# Warnings are errors in all of them. Installs what it needs (Debian
# packages) when it is missing; uses ccache when it is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=release_tools.sh
source "$root/scripts/release_tools.sh"
# shellcheck source=steps.sh
source "$root/scripts/steps.sh"
trap stop_steps EXIT

need=()
command -v pkg-config >/dev/null || need+=(pkg-config)
pkg-config --exists vterm 2>/dev/null || need+=(libvterm-dev)
pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v clang++ >/dev/null || need+=(clang)
command -v clang-format >/dev/null || need+=(clang-format)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v lintian >/dev/null || need+=(lintian)
command -v python3 >/dev/null || need+=(python3)
install_missing "${need[@]}"

# ccache: paths inside the tree are hashed relative to it, so that another
# clone of the tree finds the objects this one built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Ninja for new build folders (those of every step below): it keeps both
# cores busy across targets and starts a compiler for less than make does,
# about a fifth of a build's CPU time. A folder made before keeps its own.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# The packages are packed as a release is (scripts/release_tools.sh).
release_environment

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
test_flags=(-DCMAKE_BUILD_TYPE=Debug -DTARROW_WERROR=ON -DBUILD_TESTING=ON)

build() {  # build DIR CMAKE-ARGS...
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

run_tests() {  # run_tests DIR
  (cd "$1" && ctest --output-on-failure -j"$jobs" </dev/null)
}

echo "== test command: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
since=$SECONDS

# The web, Clang and Windows builds start at once, in the background and
# at lower priorities in the order their tests need them: they take the
# processor whenever the steps in front (the GCC build, then tests that
# mostly wait for the game, the disk or the browser) leave it idle, and
# each is joined where its tests start. Every test waits for what it
# checks, not for a time, so a busy machine makes a test slower, never
# wrong. The web build is the smallest, and its tests wait the most (the
# game's pauses in the browser): they come first, while the other builds
# go on. The Windows step follows: it mostly waits for Wine, while the
# Clang build goes on beside it. The Clang tests come last: they keep both
# cores busy to the end. Clang runs under the sanitizers, with line tables
# only: enough for their reports, much cheaper to build than full debug
# information; it builds the unit tests as two unity sources, not one, so
# that its end, when nothing else is left to build, keeps both cores busy.
started "web build" lowered 5 bash "$root/scripts/test_web.sh" build
started "windows build" lowered 10 bash "$root/scripts/test_windows.sh" build
started "clang sanitize build" lowered 15 build "$root/build-test-clang" "${test_flags[@]}" \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTARROW_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ -DTARROW_TEST_BATCH=26

# The layout of the sources first: it takes seconds.
timed "format" bash "$root/scripts/check_format.sh"
# GCC: no debug information (nothing reads it; the sanitizers' reports
# come from the Clang build).
timed "gcc build" build "$root/build-test-gcc" "${test_flags[@]}" -DCMAKE_CXX_FLAGS_DEBUG=-g0
timed "gcc tests" run_tests "$root/build-test-gcc"

# The web page: played in headless Chromium, against the GCC build's game.
joined "web build"
timed "web tests" bash "$root/scripts/test_web.sh" run "$root/build-test-gcc"

# Windows: run under Wine, against the GCC build's game.
joined "windows build"
timed "windows run" bash "$root/scripts/test_windows.sh" run "$root/build-test-gcc"

joined "clang sanitize build"
timed "clang sanitize tests" run_tests "$root/build-test-clang"

step_cpu cpu
echo "== test command done: $((SECONDS - since)) s, CPU $cpu s, load $(cut -d' ' -f1-3 /proc/loadavg)"
