#!/usr/bin/env bash
# scripts/release.sh refuses a release whose two builds differ: in a clone
# of the tree whose game keeps the path of its build folder (a path left in
# one binary), `release.sh deb` fails, names the packaged game as the file
# that differs and writes no dist/; the same clone without that change
# passes. Takes four Release builds of the Linux game: run it by hand.
#
#   bash tests/scripts/release_test.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

git clone -q "$root" "$work/tree"
cd "$work/tree"
git -c user.name=test -c user.email=test@example.org commit -q --allow-empty -m "as it is"

echo "== release.sh deb on the tree as it is"
bash scripts/release.sh deb >"$work/clean.log" 2>&1 || fail "a clean tree was refused: $(cat "$work/clean.log")"
grep -q "^same: tarrow_.*\.deb" "$work/clean.log" || fail "no comparison: $(cat "$work/clean.log")"
[ ! -e dist ] || fail "a partial run wrote dist/"

echo "== release.sh deb with the build folder's path planted in the game"
cat >>CMakeLists.txt <<'PLANT'
target_compile_definitions(tarrow PRIVATE TARROW_PLANTED_PATH="${CMAKE_BINARY_DIR}")
PLANT
cat >>src/app/main.cpp <<'PLANT'
[[gnu::used]] static const char kPlantedPath[] = TARROW_PLANTED_PATH;
PLANT
git -c user.name=test -c user.email=test@example.org commit -q -am "a build path in the game"
if bash scripts/release.sh deb >"$work/planted.log" 2>&1; then
  fail "a build path in the game was let through: $(cat "$work/planted.log")"
fi
cat "$work/planted.log"
grep -q "DIFFERENT: tarrow_.*\.deb differs" "$work/planted.log" || fail "the package is not named"
grep -q "usr/games/tarrow differs" "$work/planted.log" || fail "the game is not named"
grep -q "dist/ is not written" "$work/planted.log" || fail "no refusal"
[ ! -e dist ] || fail "dist/ was written"
echo "ok: release.sh refuses a build path left in the game"
