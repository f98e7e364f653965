#!/usr/bin/env bash
# Makes the release in dist/: the source tarball of the last commit (git
# archive), the Debian package, the Windows zip, the web zip and SHA256SUMS.
# Each binary artefact is built in Release (the web page for size) from the
# source tarball, stripped, and built a second time from the same tarball
# in another folder: when a byte of the two differs, dist/ is not written
# and the files that differ are named. Every file in the archives carries
# the time of the last commit (SOURCE_DATE_EPOCH), and no artefact may hold
# the path of a folder it was built in. Installs what it needs (Debian
# packages, the page's npm packages) when it is missing.
#
#   bash scripts/release.sh            everything, into dist/
#   bash scripts/release.sh deb|windows|web...
#                                      only those, built twice and checked;
#                                      dist/ is left as it is
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=packages.sh
source "$root/scripts/packages.sh"
# shellcheck source=web_tools.sh
source "$root/scripts/web_tools.sh"
# shellcheck source=release_tools.sh
source "$root/scripts/release_tools.sh"

all=(deb windows web)
artefacts=("$@")
[ ${#artefacts[@]} -gt 0 ] || artefacts=("${all[@]}")
for artefact in "${artefacts[@]}"; do
  case "$artefact" in
    deb | windows | web) ;;
    *) echo "usage: release.sh [deb|windows|web]..." >&2; exit 2 ;;
  esac
done
wants() { [[ " ${artefacts[*]} " == *" $1 "* ]]; }

need=()
command -v git >/dev/null || need+=(git)
command -v cmake >/dev/null || need+=(cmake)
command -v python3 >/dev/null || need+=(python3)
if wants deb; then
  command -v g++ >/dev/null || need+=(g++)
  command -v pkg-config >/dev/null || need+=(pkg-config)
  pkg-config --exists ncursesw 2>/dev/null || need+=(libncurses-dev)
  command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
  command -v lintian >/dev/null || need+=(lintian)
fi
if wants windows; then
  command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64)
fi
install_missing "${need[@]}"
wants web && web_tools

release_environment
started=$SECONDS
jobs="$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
version="$(sed -n 's/^project(Tarrow VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "note: the release is made of the last commit; changes not committed are left out"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tarrow-release.XXXXXX")"
trap 'rm -rf "$work"' EXIT
source_tarball="$work/tarrow-$version.tar.gz"
git -C "$root" archive --format=tar --prefix="tarrow-$version/" HEAD | gzip -9 -n >"$source_tarball"
echo "== source tarball: tarrow-$version.tar.gz"

# quietly COMMAND...: runs a build command, showing its output only when
# it fails (a Release build's warnings are for the test command's builds,
# where they are errors).
quietly() {
  "$@" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; return 1; }
}

# build_all TREE OUT: builds the wanted artefacts from the source tree TREE
# into the folder OUT.
build_all() {
  local tree="$1" out="$2" step
  mkdir -p "$out"
  if wants deb; then
    step=$SECONDS
    quietly cmake -S "$tree" -B "$tree/build-deb" -DCMAKE_BUILD_TYPE=Release
    quietly cmake --build "$tree/build-deb" -j"$jobs"
    pack_deb "$tree/build-deb" "$out" >/dev/null
    echo "   .deb in $((SECONDS - step)) s"
  fi
  if wants windows; then
    step=$SECONDS
    quietly cmake -S "$tree" -B "$tree/build-windows" --toolchain "$tree/cmake/mingw-w64.cmake" \
      -DCMAKE_BUILD_TYPE=Release
    quietly cmake --build "$tree/build-windows" -j"$jobs"
    pack_zip "$tree/build-windows" "tarrow-$version-win64" "$out/tarrow-$version-win64.zip"
    echo "   Windows zip in $((SECONDS - step)) s"
  fi
  if wants web; then
    step=$SECONDS
    (cd "$tree" && quietly cmake --preset web -DTARROW_NODE_MODULES="$root/web/node_modules" &&
      quietly cmake --build --preset web -j"$jobs")
    pack_zip "$tree/build-web" "tarrow-$version-web" "$out/tarrow-$version-web.zip"
    echo "   web zip in $((SECONDS - step)) s"
  fi
}

# Two builds from the same tarball in two folders of different names and
# depths.
first="$work/first/tarrow-$version"
second="$work/second/elsewhere/tarrow-$version"
for tree in "$first" "$second"; do
  mkdir -p "$(dirname "$tree")"
  tar -xzf "$source_tarball" -C "$(dirname "$tree")"
done
echo "== first build, in $first"
build_all "$first" "$work/first-out"
echo "== second build, in $second"
build_all "$second" "$work/second-out"

# differing_members A B: the members of two archives (a .deb: the files it
# installs) whose bytes differ, or that only one of them has.
differing_members() {
  local a="$work/compare/a" b="$work/compare/b"
  rm -rf "$work/compare"
  mkdir -p "$a" "$b"
  python3 "$root/scripts/archives.py" extract "$1" "$a"
  python3 "$root/scripts/archives.py" extract "$2" "$b"
  diff -r -q "$a" "$b" | sed -e "s|^Files $a/\(.*\) and .* differ\$|\1 differs|" \
    -e "s|^Only in $a/*\(.*\): \(.*\)|\1/\2 only in the first build|" \
    -e "s|^Only in $b/*\(.*\): \(.*\)|\1/\2 only in the second build|" || true
}

echo "== the two builds compared"
refused=0
for artefact in "$work/first-out"/*; do
  name="$(basename "$artefact")"
  other="$work/second-out/$name"
  if [ ! -f "$other" ]; then
    echo "DIFFERENT: $name was made by the first build only" >&2
    refused=1
  elif cmp -s "$artefact" "$other"; then
    echo "same: $name ($(wc -c <"$artefact") bytes)"
  else
    echo "DIFFERENT: $name differs between the two builds:" >&2
    members="$(differing_members "$artefact" "$other")"
    echo "${members:-the archive itself (its order, times, modes or control files), not its files}" |
      sed 's/^/  /' >&2
    refused=1
  fi
done
if [ "$refused" -ne 0 ]; then
  echo "refused: the artefacts are not reproducible; dist/ is not written" >&2
  exit 1
fi

echo "== no build folder's path, every time $SOURCE_DATE_EPOCH"
check_no_paths "$first" "$second" "$root" "$work" -- "$work/first-out"/*
check_times "$work/first-out"/*
if wants deb; then
  lintian --fail-on error,warning "$work/first-out"/tarrow_*.deb
  echo "lintian: no error, no warning"
fi

if [ ${#artefacts[@]} -ne ${#all[@]} ]; then
  echo "== ${artefacts[*]} reproducible in $((SECONDS - started)) s (dist/ is written by a run of all)"
  exit 0
fi
rm -rf "$root/dist.new"
mkdir "$root/dist.new"
cp "$source_tarball" "$work/first-out"/* "$root/dist.new/"
(cd "$root/dist.new" && LC_ALL=C && sha256sum -- * >SHA256SUMS)
rm -rf "$root/dist"
mv "$root/dist.new" "$root/dist"
echo "== dist/ written in $((SECONDS - started)) s:"
cat "$root/dist/SHA256SUMS"
