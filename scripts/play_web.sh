#!/usr/bin/env bash
# Builds the web page when needed and serves it on http://127.0.0.1:8000/
# (another port with PORT=N) until Ctrl-C: open that address in a browser
# to play. Installs what the build needs (Debian packages, the page's npm
# packages) when it is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=web_tools.sh
source "$root/scripts/web_tools.sh"
web_tools

# The first build takes a minute or two: its progress is shown. Later ones,
# with little or nothing to do, stay quiet.
progress=/dev/null
if [ ! -f "$root/build-web/site/tarrow.wasm" ]; then
  echo "Building Tarrow for the web (the first time takes a minute or two)..."
  progress=/dev/stdout
fi
cmake --preset web >"$progress"
cmake --build --preset web -j"$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" >"$progress"
exec node "$root/web/serve.mjs" "$root/build-web/site" "${PORT:-8000}"
