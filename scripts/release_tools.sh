# Sourced by the test and release scripts (after setting root, the tree's
# folder): the time that every file of a release carries, the packing of
# the zips, and the checks that an artefact holds no path of the folders it
# was built in and carries that time throughout.

# The time of the last commit; in a tree that is no clone (an unpacked
# source tarball, whose files carry that time), the time of its files.
release_epoch() {
  if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    git -C "$root" log -1 --format=%ct
  else
    stat -c %Y "$root/CMakeLists.txt"
  fi
}

# The time that every packed file carries (the packers read it from the
# environment).
release_environment() {
  export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(release_epoch)}"
}

# pack_zip BUILD NAME OUT: installs the build (its programs stripped) into
# a folder NAME and packs that folder as the zip OUT.
pack_zip() {
  local build="$1" name="$2" out="$3" stage
  stage="$(mktemp -d)"
  (umask 022 && cmake --install "$build" --prefix "$stage/$name" --strip >/dev/null)
  rm -f "$out"
  python3 "$root/scripts/archives.py" zip "$stage/$name" "$out" "$SOURCE_DATE_EPOCH"
  rm -rf "$stage"
}

# pack_deb BUILD OUT-FOLDER: the Debian package of the build (its programs
# stripped), written into OUT-FOLDER; prints its path.
pack_deb() {
  local build="$1" out="$2"
  mkdir -p "$out"
  # The folders' modes in the package are those made under this umask.
  (umask 022 && cd "$build" && cpack -G DEB -B "$out" >/dev/null)
  rm -rf "$out/_CPack_Packages"
  ls "$out"/tarrow_*.deb
}

# check_times ARCHIVE...: every member of each archive (the members of a
# .deb's tarballs too) carries SOURCE_DATE_EPOCH.
check_times() {
  local archive
  for archive in "$@"; do
    python3 "$root/scripts/archives.py" times "$archive" "$SOURCE_DATE_EPOCH"
  done
}

# check_no_paths FOLDER... -- FILE...: no file (nor, for an archive, any
# file inside it) holds the path of one of the folders.
check_no_paths() {
  local folders=() files=() scratch file folder found=0
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    folders+=("$1")
    shift
  done
  shift
  scratch="$(mktemp -d)"
  for file in "$@"; do
    case "$file" in
      *.zip | *.deb)
        mkdir -p "$scratch/$(basename "$file")"
        python3 "$root/scripts/archives.py" extract "$file" "$scratch/$(basename "$file")"
        while IFS= read -r -d '' inside; do files+=("$inside"); done \
          < <(find "$scratch/$(basename "$file")" -type f -print0 | sort -z)
        ;;
      *) files+=("$file") ;;
    esac
  done
  for folder in "${folders[@]}"; do
    for file in "${files[@]}"; do
      if grep -q -a -F -e "$folder" "$file"; then
        echo "${file#"$scratch"/} holds the path $folder" >&2
        found=1
      fi
    done
  done
  rm -rf "$scratch"
  [ "$found" -eq 0 ] || return 1
  echo "no path of ${folders[*]} in ${#files[@]} files"
}
