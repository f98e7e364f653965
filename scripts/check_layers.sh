#!/usr/bin/env bash
# Fails when the sources break the layers of src/LAYERS: a file that
# includes a header of a layer above its own folder's, or of another folder
# on its layer; inside a folder whose files are layered, a file that
# includes one of its own layer or above, or that names the top file's type
# below the top; a folder or a layered folder's file that has no layer; and
# a README whose Layout lists the folders in another order.
#   scripts/check_layers.sh [SRC-DIR [README]]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="${1:-$root/src}"
readme="${2:-$root/README.md}"

declare -A layer=()       # folder -> its layer, from 0 at the bottom
declare -A file_layer=()  # folder/file (without .h or .cpp) -> its layer
declare -A top_type=()    # a layered folder -> the type its top file names
order=()                  # the folders from the bottom
number=0
while read -r first rest; do
  case "$first" in
    '' | '#'*) continue ;;
    in)
      folder="${rest%%:*}"
      files="${rest#*:}"
      level=0
      for word in $files; do
        if [ "$word" = "|" ]; then
          level=$((level + 1))
        else
          file_layer[$folder/$word]=$level
          top="$word"
        fi
      done
      # game -> Game, command_table -> CommandTable
      top_type[$folder]="$(sed -E 's/(^|_)([a-z])/\U\2/g' <<<"$top")"
      ;;
    *)
      for folder in $first $rest; do
        layer[$folder]=$number
        order+=("$folder")
      done
      number=$((number + 1))
      ;;
  esac
done <"$src/LAYERS"

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# game -> game, CommandTable -> command_table: the file a type is named after.
snake() { sed -E 's/([a-z0-9])([A-Z])/\1_\2/g; s/.*/\L&/' <<<"$1"; }

mapfile -t files < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) | sort)
declare -A known=()  # the files that have a layer, and a place in it
for file in "${files[@]}"; do
  path="${file#"$src"/}"
  folder="${path%%/*}"
  if [ -z "${layer[$folder]:-}" ]; then
    fault "$file: folder '$folder' has no layer (add it to $src/LAYERS)"
    continue
  fi
  if [ -n "${top_type[$folder]:-}" ]; then
    name="${path##*/}"
    if [ -z "${file_layer[$folder/${name%%.*}]:-}" ]; then
      fault "$file: file has no layer in its folder (add it to the 'in $folder:' line of $src/LAYERS)"
      continue
    fi
  fi
  known[$file]=1
done

# Below the top of a layered folder, no file names the top's type.
for folder in "${!top_type[@]}"; do
  top="${top_type[$folder]}"
  topfile="$(snake "$top")"
  while IFS= read -r file; do
    name="${file##*/}"
    [ "${name%%.*}" = "$topfile" ] && continue
    [ -n "${known[$file]:-}" ] && fault "$file: names $top, which only the top file of $folder may know"
  done < <(grep -lw "$top" "$src/$folder"/* 2>/dev/null || true)
done

# Every include, in one pass: FILE:LINE:FOLDER/NAME.
while IFS=: read -r file line included; do
  [ -n "${known[$file]:-}" ] || continue
  path="${file#"$src"/}"
  folder="${path%%/*}"
  target="${included%%/*}"
  if [ "$target" = "$folder" ]; then
    [ -n "${top_type[$folder]:-}" ] || continue
    name="${path##*/}"
    mine="${file_layer[$folder/${name%%.*}]}"
    other="${included##*/}"
    other="${other%%.*}"
    [ "$other" = "${name%%.*}" ] && continue
    theirs="${file_layer[$folder/$other]:-}"
    if [ -z "$theirs" ] || [ "$theirs" -ge "$mine" ]; then
      fault "$file:$line: $folder/${name%%.*} (file layer $mine) includes $included (file layer ${theirs:-none})"
    fi
    continue
  fi
  own="${layer[$folder]}"
  theirs="${layer[$target]:-}"
  if [ -z "$theirs" ]; then
    fault "$file:$line: includes from '$target', which is no layer"
  elif [ "$theirs" -ge "$own" ]; then
    fault "$file:$line: $folder (layer $own) includes $target (layer $theirs)"
  fi
done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' "${files[@]}" |
           sed 's/^\([^:]*\):\([0-9]*\):[^"]*"\([a-z_]*\/[^"]*\)".*/\1:\2:\3/')

# The README names the folders in the order of the layers.
if [ -f "$readme" ]; then
  # Each bullet names a folder first, and a folder beside it as "(beside".
  listed="$(sed -n '/^## Layout/,/^## /p' "$readme" |
              grep -o '^- `src/[a-z_]*`\|`src/[a-z_]*` (beside' | grep -o 'src/[a-z_]*' |
              sed 's#^src/##' | tr '\n' ' ')"
  if [ "$listed" != "${order[*]} " ]; then
    fault "$readme: the Layout lists the folders as '$listed', src/LAYERS as '${order[*]}'"
  fi
fi

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the layers"
  exit 1
fi
echo "layers: every include points down"
