# Sourced by the web scripts (after packages.sh): web_tools installs what
# the web build needs when it is missing (Emscripten, Node.js and npm from
# the system's packages, with chromium too when given "browser"), and the
# page's npm packages (xterm.js, its fit addon; puppeteer-core for the
# tests) as web/package-lock.json pins them, when missing or changed.
web_tools() {
  local need=()
  command -v emcc >/dev/null || need+=(emscripten)
  command -v node >/dev/null || need+=(nodejs)
  command -v npm >/dev/null || need+=(npm)
  command -v cmake >/dev/null || need+=(cmake)
  if [ "${1:-}" = browser ]; then
    [ -x /usr/bin/chromium ] || need+=(chromium)
  fi
  install_missing "${need[@]}"
  local web="$root/web"
  if [ ! -f "$web/node_modules/.package-lock.json" ] ||
    [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
    echo "Installing the page's npm packages (npm ci in web/)"
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
  # Emscripten's optimiser needs Debian's acorn module.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
}
