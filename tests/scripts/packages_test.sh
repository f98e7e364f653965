#!/usr/bin/env bash
# install_missing of scripts/packages.sh, run against a stand-in apt-get that
# records how it was called: every apt-get waits for the package manager's
# lock rather than failing when another one holds it, and nothing runs when
# nothing is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
STANDIN
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/apt-get" "$work/bin/id"
export CALLS="$work/calls" PATH="$work/bin:$PATH"

fail() { echo "FAIL: $*" >&2; cat "$CALLS" >&2 2>/dev/null || true; exit 1; }

(source "$root/scripts/packages.sh"; install_missing) >/dev/null
[ ! -e "$CALLS" ] || fail "apt-get ran with nothing to install"

(source "$root/scripts/packages.sh"; install_missing cmake libvterm-dev) >/dev/null
[ "$(wc -l <"$CALLS")" -eq 2 ] || fail "expected an update and an install"
grep -q "^apt-get -o DPkg::Lock::Timeout=600 update" "$CALLS" || fail "update does not wait for the lock"
grep -q "^apt-get -o DPkg::Lock::Timeout=600 install -y -qq cmake libvterm-dev" "$CALLS" ||
  fail "install does not wait for the lock"

rm "$CALLS"
(APT_LOCK_WAIT=5; source "$root/scripts/packages.sh"; install_missing cmake) >/dev/null
grep -q "DPkg::Lock::Timeout=5 install" "$CALLS" || fail "APT_LOCK_WAIT is not used"
echo "packages.sh: ok"
