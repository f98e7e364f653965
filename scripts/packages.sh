# Sourced by the build scripts: install_missing PACKAGE... installs the given
# Debian packages with apt-get (through sudo when not root); with none given
# it does nothing. Where there is no apt-get it names them and stops. When
# another apt-get or dpkg holds the package manager's lock, it waits for it
# (up to APT_LOCK_WAIT seconds, ten minutes unless set) instead of failing.
install_missing() {
  [ $# -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "Please install: $*" >&2
    exit 1
  fi
  echo "Installing $*"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local wait=(-o "DPkg::Lock::Timeout=${APT_LOCK_WAIT:-600}")
  $sudo apt-get "${wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait[@]}" install -y -qq "$@" </dev/null
}
