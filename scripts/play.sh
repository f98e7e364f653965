#!/usr/bin/env bash
# Builds the game and starts it in this terminal. Installs what the build
# needs (Debian packages) when it is missing. When nothing of the build's
# inputs changed since the last build made here, the built game starts at
# once, without CMake's configure and build check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# Written after each build made here: the build is as new as it.
stamp="$build/.play-built"

# Whether a source, a data file or a build file is newer than the stamp.
changed_since_build() {
  local inputs=("$root/CMakeLists.txt")
  for input in CMakePresets.json src gamefiles cmake docs packaging; do
    [ -e "$root/$input" ] && inputs+=("$root/$input")
  done
  [ -n "$(find "${inputs[@]}" -newer "$stamp" -print -quit 2>/dev/null)" ]
}

if [ -x "$build/tarrow" ] && [ -x "$build/tarrow-check" ] && [ -e "$stamp" ] &&
  ! changed_since_build; then
  exec "$build/tarrow" "$@"
fi

# shellcheck source=packages.sh
source "$root/scripts/packages.sh"

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v c++ >/dev/null || command -v g++ >/dev/null || need+=(g++)
command -v pkg-config >/dev/null || need+=(pkg-config)
pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
install_missing "${need[@]}"

# The first build takes minutes on a small machine: its progress is shown.
# Later ones, with little or nothing to do, stay quiet.
progress=/dev/null
if [ ! -x "$build/tarrow" ]; then
  echo "Building Tarrow (the first time takes a few minutes)..."
  progress=/dev/stdout
fi
# The stamp's time is the start of the build: a file changed while it ran
# is built again next time.
mkdir -p "$build"
touch "$stamp.new"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$progress"
cmake --build "$build" -j"$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
  --target tarrow tarrow-check >"$progress"
mv -f "$stamp.new" "$stamp"
exec "$build/tarrow" "$@"
