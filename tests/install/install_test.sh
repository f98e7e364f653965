#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays it from another
# working directory; then builds the Debian package and plays the game from
# the package's unpacked files.
#   install_test.sh BUILD_DIR [deb]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=../../scripts/release_tools.sh
source "$root/scripts/release_tools.sh"
build="$(cd "$1" && pwd)"
mode="${2:-install}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays 1, wait, quit with the game at $1 from an empty working directory and
# checks the transcript.
play() {
  local game="$1"
  mkdir -p "$tmp/elsewhere"
  (cd "$tmp/elsewhere" && printf '1\nwait\nquit\n\n' | "$game" >"$tmp/transcript" 2>"$tmp/errors") ||
    fail "$game exited with status $?"
  grep -q "did not Open" "$tmp/transcript" && fail "$game did not find its data files"
  grep -q "^5 minutes have passed\.$" "$tmp/transcript" || fail "$game: no wait in the transcript"
  grep -q "typed: quit" "$tmp/transcript" || fail "$game: quit was not read"
  grep -q "Press <ENTER> to exit the program..." "$tmp/transcript" ||
    fail "$game: no exit prompt in the transcript"
  if grep -q $'\e' "$tmp/transcript"; then fail "$game: escape sequences in the transcript"; fi
  return 0
}

case "$mode" in
  install)
    prefix="$tmp/prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for file in games/tarrow games/tarrow-check share/tarrow/gamefiles/GameWorld.txt \
                share/tarrow/gamefiles/Cmds.txt share/tarrow/gamefiles/npc.txt \
                share/man/man6/tarrow.6.gz share/man/man6/tarrow-check.6.gz; do
      [ -e "$prefix/$file" ] || fail "not installed: $file"
    done
    play "$prefix/games/tarrow"
    (cd "$tmp/elsewhere" && "$prefix/games/tarrow-check" >"$tmp/check") ||
      fail "tarrow-check rejected the installed data: $(cat "$tmp/check")"
    grep -q "share/tarrow/gamefiles is sound" "$tmp/check" ||
      fail "tarrow-check did not check the installed data: $(cat "$tmp/check")"
    # A copy of the binary with no data anywhere near says so, it does not crash.
    mkdir -p "$tmp/lonely/bin"
    cp "$prefix/games/tarrow" "$tmp/lonely/bin/"
    (cd "$tmp/elsewhere" && printf '\n4\n\n' | "$tmp/lonely/bin/tarrow" >"$tmp/lonely.txt" 2>&1) ||
      fail "a game without data exited with status $?"
    grep -q "The Game File did not Open!!!!" "$tmp/lonely.txt" ||
      fail "a game without data did not say so"
    ;;
  deb)
    command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not here: no package to check"; exit 0; }
    # Packed as a release packs it: each file's time the last commit's.
    release_environment
    deb="$(pack_deb "$build" "$tmp/pkg" 2>"$tmp/cpack.log")" ||
      fail "cpack failed: $(cat "$tmp/cpack.log")"
    [ "$(dpkg-deb -f "$deb" Package)" = tarrow ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
    depends="$(dpkg-deb -f "$deb" Depends)"
    echo "Depends: $depends"
    [[ "$depends" == *libc6* ]] || fail "the package does not depend on libc6"
    # Each shared library a packaged program links is a dependency (the game
    # may carry its C++ runtime inside; the checker does not).
    libraries="$(ldd "$build/tarrow" "$build/tarrow-check")"
    if [[ "$libraries" == *libstdc++* ]]; then
      [[ "$depends" == *libstdc++6* ]] || fail "a program links libstdc++; the package does not depend on it"
    fi
    if [[ "$libraries" == *libncursesw* ]]; then
      [[ "$depends" == *libncursesw* ]] || fail "the game links ncurses; the package does not depend on it"
    fi
    description="$(dpkg-deb -f "$deb" Description)"
    [[ "$description" == *"bank robbery"*"lives the"* ]] || fail "package description: $description"
    dpkg-deb -c "$deb" >"$tmp/contents"
    for file in ./usr/games/tarrow ./usr/games/tarrow-check ./usr/share/tarrow/gamefiles/GameWorld.txt \
                ./usr/share/tarrow/gamefiles/Cmds.txt ./usr/share/tarrow/gamefiles/npc.txt \
                ./usr/share/man/man6/tarrow.6.gz ./usr/share/man/man6/tarrow-check.6.gz \
                ./usr/share/doc/tarrow/copyright ./usr/share/doc/tarrow/changelog.Debian.gz \
                ./usr/share/doc/tarrow/NEWS.md; do
      grep -q " $file\$" "$tmp/contents" || fail "not in the package: $file"
    done
    grep -q "^License: Expat$" "$root/packaging/copyright" || fail "the copyright file names no licence"
    # Every file, and the package's own members, carry the last commit's
    # time; no file holds the path of the tree or of the build folder (but
    # in a build under the sanitizers, which name the source files of the
    # types they check, and is never released).
    check_times "$deb" || fail "times in the package"
    sanitized=false
    grep -q '^TARROW_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" && sanitized=true
    if $sanitized; then
      echo "a build under the sanitizers: its paths are not checked"
    else
      check_no_paths "$root" "$build" -- "$deb" "$build/tarrow" "$build/tarrow-check" ||
        fail "a build path in the package or the programs"
    fi
    dpkg-deb -x "$deb" "$tmp/root"
    play "$tmp/root/usr/games/tarrow"
    # Debian's own check of packages: no error and no warning. Not of a
    # package of programs under the sanitizers, which is never released
    # (the test command's other build, and the release, are checked).
    if $sanitized; then
      echo "a build under the sanitizers: lintian does not check its package"
    elif command -v lintian >/dev/null; then
      lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 ||
        fail "lintian: $(grep -E '^[EW]: ' "$tmp/lintian" || cat "$tmp/lintian")"
    else
      echo "lintian is not here: the package is not checked by it"
    fi
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
