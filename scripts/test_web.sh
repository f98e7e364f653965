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
#
# The Linux build folder gives the Linux game whose transcripts are the
# reference.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=web_tools.sh
source "$root/scripts/web_tools.sh"
linux_build="$(cd "${1:?usage: test_web.sh LINUX-BUILD-FOLDER}" && pwd)"
started=$SECONDS
web_tools browser

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
web="$root/build-web"
echo "== web build (Emscripten)"
cmake --preset web -DTARROW_WERROR=ON >/dev/null
cmake --build --preset web -j"$jobs"
echo "web build done at $((SECONDS - started)) s"

echo "== web tests (headless Chromium)"
TARROW_SITE="$web/site" TARROW_LINUX_GAME="$linux_build/tarrow" \
  node --test "$root/tests/web/" </dev/null

echo "== web zip"
rm -f "$web"/tarrow-*-web.zip
(cd "$web" && cpack -G ZIP >/dev/null)
zip="$(ls "$web"/tarrow-*-web.zip)"
listing="$(cmake -E tar tf "$zip")"
for wanted in index.html tarrow-page.js tarrow.js tarrow.wasm tarrow.data xterm.js xterm.css \
  addon-fit.js README.txt; do
  grep -q "^tarrow-[^/]*-web/$wanted\$" <<<"$listing" || { echo "$zip lacks $wanted" >&2; exit 1; }
done
echo "made $zip"
echo "== web step done in $((SECONDS - started)) s"
