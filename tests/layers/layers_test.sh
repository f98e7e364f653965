#!/usr/bin/env bash
# The layer check passes a tree whose includes point down and fails one
# that includes upward, sideways on one layer, or from an unknown folder.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check_layers.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/story" "$tree/src/game" "$tree/src/items" "$tree/src/scenery"
printf '#include "story/clock.h"\n#include <string>\n' > "$tree/src/game/game.h"
printf '#include "story/clock.h"\n' > "$tree/src/items/take.cpp"
: > "$tree/src/story/clock.h"
bash "$check" "$tree/src" >/dev/null || { echo "a sound tree was refused"; exit 1; }

expect_refused() {  # expect_refused FILE LINE
  local file="$tree/src/$1"
  printf '%s\n' "$2" >> "$file"
  if bash "$check" "$tree/src" >/dev/null; then
    echo "not refused: $1 with $2"
    exit 1
  fi
  sed -i '$d' "$file"
}
expect_refused story/clock.h '#include "game/game.h"'
expect_refused items/take.cpp '#include "scenery/scenery.h"'
expect_refused game/game.h '#  include "nowhere/thing.h"'
echo "layer check: sound tree passed, three faults refused"
