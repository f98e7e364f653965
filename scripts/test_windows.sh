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
#
# The Linux build folder (a test build with the tests) gives the Linux game
# whose transcripts are the reference, and the console session's test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
linux_build="$(cd "${1:?usage: test_windows.sh LINUX-BUILD-FOLDER}" && pwd)"

need=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64)
command -v wine >/dev/null || need+=(wine wine64)
install_missing "${need[@]}"

jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
win="$root/build-test-windows"
started=$SECONDS

echo "== windows build (MinGW-w64)"
# No debug information: nothing here reads it, and it is most of the
# cross build's time.
cmake -S "$root" -B "$win" --toolchain "$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DTARROW_WERROR=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$win" -j"$jobs"

# A Wine prefix of its own for this run, made once, removed at the end.
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
echo "== wine prefix"
wine wineboot -i >/dev/null 2>&1 </dev/null

echo "== windows unit tests (wine)"
# A file open for reading cannot be removed on Windows, so the test of a
# data file removed while open does not apply there.
wine "$win/tests/tarrow_tests.exe" --gtest_brief=1 \
  --gtest_filter=-IndexedFile.AFileRemovedOrNotAFileFailsTheLookup </dev/null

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
TARROW_WINDOWS_BUILD="$win" "$linux_build/tests/tarrow_wine_tests" </dev/null

echo "== windows zip"
(cd "$win" && cpack -G ZIP >/dev/null)
zip="$(ls "$win"/tarrow-*-win64.zip)"
listing="$(cd "$scratch" && cmake -E tar tf "$zip")"
for wanted in tarrow.exe tarrow-check.exe gamefiles/GameWorld.txt gamefiles/Cmds.txt \
  gamefiles/npc.txt README.txt; do
  grep -q "^tarrow-[^/]*-win64/$wanted\$" <<<"$listing" || { echo "$zip lacks $wanted" >&2; exit 1; }
done
# Unpacked into a folder with a blank in its name, the checker finds the
# gamefiles folder beside it.
mkdir -p "$scratch/un packed"
(cd "$scratch/un packed" && cmake -E tar xf "$zip")
wine "$scratch/un packed/$(basename "$zip" .zip)/tarrow-check.exe" </dev/null
# README.txt ends every line with CR LF (Notepad on older Windows shows a
# file of lone line feeds as one line) and tells of the kept day, the save
# folder, the flags and the console's calls.
readme="$scratch/un packed/$(basename "$zip" .zip)/README.txt"
if grep -qv $'\r$' "$readme"; then
  echo "README.txt has lines without CR LF:" >&2
  grep -nv $'\r$' "$readme" | head -3 >&2
  exit 1
fi
for told in "5 Continue" '%LOCALAPPDATA%\Tarrow' --no-animation --save-dir \
  CreateConsoleScreenBuffer SetConsoleWindowInfo ReadConsoleInputW FreeConsole; do
  grep -qF -- "$told" "$readme" || { echo "README.txt does not tell of $told" >&2; exit 1; }
done
echo "made $zip"
echo "== windows step done in $((SECONDS - started)) s"
