#!/usr/bin/env bash
# scripts/play.sh in a tree of its own, with stand-ins for CMake and the
# game that record how they were called: the first start builds; a start
# with nothing changed starts the built game at once, with its arguments,
# and runs no CMake; a changed source or data file builds again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/src/game" "$tree/gamefiles" "$tree/cmake" "$work/bin"
cp "$root/scripts/play.sh" "$root/scripts/packages.sh" "$tree/scripts/"
echo "project(Stand-in)" >"$tree/CMakeLists.txt"
echo "int main() {}" >"$tree/src/game/game.cpp"
echo "[Porch]" >"$tree/gamefiles/GameWorld.txt"

# CMake's stand-in: the build writes the two programs, the game a script
# that says how it was started.
cat >"$work/bin/cmake" <<'STANDIN'
#!/bin/sh
echo "cmake $*" >>"$CALLS"
case "$1" in
-S) mkdir -p "$4" ;;
--build)
  printf '#!/bin/sh\necho "game $*" >>"$CALLS"\n' >"$2/tarrow"
  cp "$2/tarrow" "$2/tarrow-check"
  chmod +x "$2/tarrow" "$2/tarrow-check"
  ;;
esac
STANDIN
printf '#!/bin/sh\necho "apt-get $*" >>"$CALLS"\n' >"$work/bin/apt-get"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/pkg-config"
chmod +x "$work/bin/cmake" "$work/bin/apt-get" "$work/bin/pkg-config"
export CALLS="$work/calls" PATH="$work/bin:$PATH"

fail() { echo "FAIL: $*" >&2; cat "$CALLS" >&2 2>/dev/null || true; exit 1; }
play() { rm -f "$CALLS"; bash "$tree/scripts/play.sh" "$@" >/dev/null </dev/null; }
built() { grep -q "^cmake --build" "$CALLS"; }

play --no-animation
built || fail "the first start did not build"
grep -q "^game --no-animation\$" "$CALLS" || fail "the first start did not start the game"

play --plain
[ "$(cat "$CALLS")" = "game --plain" ] || fail "a start with nothing changed ran more than the game"

# A file changed after the build: its time is set later than the stamp's.
for changed in src/game/game.cpp gamefiles/GameWorld.txt CMakeLists.txt; do
  touch -d "+1 minute" "$tree/$changed"
  play
  built || fail "$changed changed and the game was not built again"
  grep -q "^game *\$" "$CALLS" || fail "the game did not start after the build"
  touch -d "-1 day" "$tree/$changed"
done

# A new file counts too.
touch -d "+1 minute" "$tree/src/game/new.h"
play
built || fail "a new source and the game was not built again"

# With the built game gone, it is built again.
rm "$tree/build/tarrow"
play
built || fail "the game was missing and not built"
echo "play.sh: ok"
