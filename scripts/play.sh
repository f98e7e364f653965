#!/usr/bin/env bash
# Builds the game and starts it in this terminal. Installs what the build
# needs (Debian packages) when it is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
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
if [ ! -x "$root/build/tarrow" ]; then
  echo "Building Tarrow (the first time takes a few minutes)..."
  progress=/dev/stdout
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$progress"
cmake --build "$root/build" -j"$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
  --target tarrow tarrow-check >"$progress"
exec "$root/build/tarrow" "$@"
