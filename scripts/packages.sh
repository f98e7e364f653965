# Sourced by the build scripts: install_missing PACKAGE... installs the given
# Debian packages with apt-get (through sudo when not root); with none given
# it does nothing. Where there is no apt-get it names them and stops.
install_missing() {
  [ $# -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "Please install: $*" >&2
    exit 1
  fi
  echo "Installing $*"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@" </dev/null
}
