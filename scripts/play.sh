#!/usr/bin/env bash
# Builds the game and starts it in this terminal.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROW_TESTS=OFF >/dev/null
cmake --build "$root/build" -j"$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" --target tarrow >/dev/null
exec "$root/build/tarrow"
