#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or of
# another folder on its own layer. The layers, from the bottom:
#   console, data | story | world | items, scenery | npc | game | app, check
# A folder may include its own headers and those of any layer below it.
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

declare -A layer=(
  [console]=0 [data]=0 [story]=1 [world]=2 [items]=3 [scenery]=3
  [npc]=4 [game]=5 [app]=6 [check]=6
)

faults=0
while IFS= read -r file; do
  folder="${file#"$src"/}"
  folder="${folder%%/*}"
  own="${layer[$folder]:-}"
  if [ -z "$own" ]; then
    echo "$file: folder '$folder' has no layer (add it to ${BASH_SOURCE[0]})"
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r line target; do
    [ "$target" = "$folder" ] && continue
    theirs="${layer[$target]:-}"
    if [ -z "$theirs" ]; then
      echo "$file:$line: includes from '$target', which is no layer"
      faults=$((faults + 1))
    elif [ "$theirs" -ge "$own" ]; then
      echo "$file:$line: $folder (layer $own) includes $target (layer $theirs)"
      faults=$((faults + 1))
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' "$file" |
             sed 's/^\([0-9]*\):[^"]*"\([a-z_]*\)\/.*/\1:\2/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) | sort)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers"
  exit 1
fi
echo "layers: every include points down"
