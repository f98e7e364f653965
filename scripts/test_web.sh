#!/usr/bin/env bash
# The web step of the test command. Builds the web page with Emscripten
# (warnings are errors) and tests it in headless Chromium: every moves file
# of tests/e2e typed into the page shows the same screens as the Linux
# game's transcript; a session at the keyboard with a reload of the page;
# a resized window; the bytes of the site and of a quiet turn; then packs
# the web zip. Installs what it needs (Debian packages, the page's npm
# packages) when it is missing.
#
#   bash scripts/test_web.sh LINUX-BUILD-FOLDER
#   bash scripts/test_web.sh build      only the build
#   bash scripts/test_web.sh run LINUX-BUILD-FOLDER
#                                        only the rest, on that build
#
# The Linux build folder gives the Linux game whose transcripts are the
# reference.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=web_tools.sh
source "$root/scripts/web_tools.sh"
# shellcheck source=release_tools.sh
source "$root/scripts/release_tools.sh"
mode=all
case "${1:-}" in
  build | run) mode="$1"; shift ;;
esac
usage="usage: test_web.sh [build | [run] LINUX-BUILD-FOLDER]"
if [ "$mode" != build ]; then
  linux_build="$(cd "${1:?$usage}" && pwd)"
fi
started=$SECONDS
if [ "$mode" = build ]; then
  web_tools
else
  web_tools browser
fi
command -v python3 >/dev/null || install_missing python3
release_environment

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
web="$root/build-web"
if [ "$mode" != run ]; then
  echo "== web build (Emscripten)"
  (cd "$root" && cmake --preset web -DTARROW_WERROR=ON >/dev/null)
  (cd "$root" && cmake --build --preset web -j"$jobs")
  echo "web build done at $((SECONDS - started)) s"
  [ "$mode" = build ] && exit 0
fi

echo "== web tests (headless Chromium)"
TARROW_SITE="$web/site" TARROW_LINUX_GAME="$linux_build/tarrow" \
  node --test "$root/tests/web/" </dev/null

echo "== web zip"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$web/CMakeCache.txt")"
zip="$web/tarrow-$version-web.zip"
pack_zip "$web" "tarrow-$version-web" "$zip"
listing="$(python3 "$root/scripts/archives.py" list "$zip")"
for wanted in index.html tarrow-page.js tarrow.js tarrow.wasm tarrow.data xterm.js xterm.css \
  addon-fit.js README.txt NEWS.txt LICENSE.txt THIRD-PARTY.txt; do
  grep -q "^tarrow-[^/]*-web/$wanted\$" <<<"$listing" || { echo "$zip lacks $wanted" >&2; exit 1; }
done
# Built as a release is: every file of the zip carries the time of the last
# commit, and nothing in it holds the path of the tree or the build folder.
check_times "$zip"
check_no_paths "$root" "$web" -- "$zip"
echo "made $zip"
echo "== web step done in $((SECONDS - started)) s"
