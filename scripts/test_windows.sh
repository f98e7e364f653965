#!/usr/bin/env bash
# The Windows step of the test command. Cross-builds the game, the checker
# and the unit tests for Windows with MinGW-w64 and runs them under Wine:
# the unit tests; the checker on the shipped data; the moves file of every
# ending and death through the transcript, byte for byte the same as the
# Linux game's; a session at Wine's console in a 100 x 50 pseudo-terminal;
# then packs the Windows zip. Warnings are errors. Installs what it needs
# (Debian packages) when it is missing.
#
#   bash scripts/test_windows.sh LINUX-BUILD-FOLDER
#   bash scripts/test_windows.sh build      only the build
#   bash scripts/test_windows.sh run LINUX-BUILD-FOLDER
#                                            only the rest, on that build
#
# The Linux build folder (a test build with the tests) gives the Linux game
# whose transcripts are the reference, and the console session's test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=release_tools.sh
source "$root/scripts/release_tools.sh"
mode=all
case "${1:-}" in
  build | run) mode="$1"; shift ;;
esac
usage="usage: test_windows.sh [build | [run] LINUX-BUILD-FOLDER]"
if [ "$mode" != build ]; then
  linux_build="$(cd "${1:?$usage}" && pwd)"
fi

need=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64)
if [ "$mode" != build ]; then
  command -v wine >/dev/null || need+=(wine wine64)
  command -v python3 >/dev/null || need+=(python3)
fi
install_missing "${need[@]}"
release_environment

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
win="$root/build-test-windows"
started=$SECONDS

if [ "$mode" != run ]; then
  echo "== windows build (MinGW-w64)"
  # No debug information, no optimisation: nothing here reads the one, and
  # the other would cost most of the cross build's time.
  cmake -S "$root" -B "$win" --toolchain "$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DTARROW_WERROR=ON -DBUILD_TESTING=ON >/dev/null
  cmake --build "$win" -j"$jobs"
  echo "windows build done at $((SECONDS - started)) s"
  [ "$mode" = build ] && exit 0
fi

# A Wine prefix of its own for this run, made once, removed at the end.
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
echo "== wine prefix"
# The Wine server is kept running (-p) while the programs run one after
# another, and stopped (-k, which returns once it is gone) where the run
# wants a server of its own. Left to itself, the server quits a few
# seconds after its last program ends; a program started at that moment
# finds it gone ("wine client error: recvmsg: Connection reset by peer")
# and fails.
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot -i >/dev/null 2>&1 </dev/null

echo "== windows unit tests (wine)"
# A file open for reading cannot be removed on Windows, so the test of a
# data file removed while open does not apply there. In two shards side by
# side, as on Linux; each shard's output is shown whole once it is done.
shards=2
pids=()
for ((shard = 0; shard < shards; shard++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard wine "$win/tests/tarrow_tests.exe" \
    --gtest_brief=1 --gtest_filter=-IndexedFile.AFileRemovedOrNotAFileFailsTheLookup \
    </dev/null >"$scratch/unit_$shard.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((shard = 0; shard < shards; shard++)); do
  wait "${pids[$shard]}" || failed=1
  echo "-- shard $shard of $shards"
  cat "$scratch/unit_$shard.log"
done
[ "$failed" -eq 0 ]

echo "== windows checker on the shipped data (wine)"
wine "$win/tarrow-check.exe" "$root/gamefiles" </dev/null

echo "== windows transcripts of every ending and death (wine), against Linux's"
failed=0
for moves in "$root"/tests/e2e/*.txt; do
  name="$(basename "$moves" .txt)"
  "$linux_build/tarrow" <"$moves" >"$scratch/$name.linux"
  wine "$win/tarrow.exe" <"$moves" >"$scratch/$name.windows"
  if cmp -s "$scratch/$name.linux" "$scratch/$name.windows"; then
    echo "same: $name ($(wc -c <"$scratch/$name.windows") bytes)"
  else
    echo "DIFFERENT: $name"
    cmp "$scratch/$name.linux" "$scratch/$name.windows" || true
    failed=1
  fi
done
[ "$failed" -eq 0 ]

echo "== windows console session (wine, in a pseudo-terminal)"
# Built here, only in the Linux build that drives Wine.
cmake --build "$linux_build" --target tarrow_wine_tests -j"$jobs"
# On a server of its own, as a player's first program starts one: on the
# server the unit tests ran on, each console of the session takes seconds
# more to start and to end (about 12 s a test instead of 3).
wineserver -k
TARROW_WINDOWS_BUILD="$win" "$linux_build/tests/tarrow_wine_tests" </dev/null
wineserver -k
wineserver -p

echo "== windows zip"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win/CMakeCache.txt")"
zip="$win/tarrow-$version-win64.zip"
pack_zip "$win" "tarrow-$version-win64" "$zip"
listing="$(python3 "$root/scripts/archives.py" list "$zip")"
for wanted in tarrow.exe tarrow-check.exe gamefiles/GameWorld.txt gamefiles/Cmds.txt \
  gamefiles/npc.txt README.txt NEWS.txt LICENSE.txt THIRD-PARTY.txt; do
  grep -q "^tarrow-[^/]*-win64/$wanted\$" <<<"$listing" || { echo "$zip lacks $wanted" >&2; exit 1; }
done
# Built as a release is: every file of the zip carries the time of the last
# commit, and no program holds the path of the tree or the build folder.
check_times "$zip"
check_no_paths "$root" "$win" -- "$zip" "$win/tarrow.exe" "$win/tarrow-check.exe"
# Unpacked into a folder with a blank in its name, the checker finds the
# gamefiles folder beside it.
mkdir -p "$scratch/un packed"
(cd "$scratch/un packed" && cmake -E tar xf "$zip")
wine "$scratch/un packed/$(basename "$zip" .zip)/tarrow-check.exe" </dev/null
# The texts end every line with CR LF (Notepad on older Windows shows a
# file of lone line feeds as one line); README.txt tells of the kept day,
# the save folder, the flags and the console's calls.
for text in README.txt NEWS.txt LICENSE.txt THIRD-PARTY.txt; do
  unpacked="$scratch/un packed/$(basename "$zip" .zip)/$text"
  if grep -qv $'\r$' "$unpacked"; then
    echo "$text has lines without CR LF:" >&2
    grep -nv $'\r$' "$unpacked" | head -3 >&2
    exit 1
  fi
done
readme="$scratch/un packed/$(basename "$zip" .zip)/README.txt"
for told in "5 Continue" '%LOCALAPPDATA%\Tarrow' --no-animation --save-dir \
  CreateConsoleScreenBuffer SetConsoleWindowInfo ReadConsoleInputW FreeConsole; do
  grep -qF -- "$told" "$readme" || { echo "README.txt does not tell of $told" >&2; exit 1; }
done
echo "made $zip"
echo "== windows step done in $((SECONDS - started)) s"
