#!/usr/bin/env bash
# The layer check passes a tree whose includes point down and fails one
# that includes upward, sideways on one layer, or from an unknown folder;
# inside a folder whose files are layered, one that includes a file of its
# own layer or above, a file below the top that names the top's type, a
# file without a layer; and a README that lists the folders out of order.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check_layers.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/story" "$tree/src/game" "$tree/src/items" "$tree/src/scenery"
cat >"$tree/src/LAYERS" <<'EOF'
# A comment, and an empty line.

story
items scenery
game
in game: table | helper | game
EOF
printf '#include "story/clock.h"\n#include <string>\n#include "game/helper.h"\n' > "$tree/src/game/game.h"
printf '#include "game/game.h"\n#include "game/table.h"\n// The game goes on.\n' > "$tree/src/game/game.cpp"
printf '#include "game/table.h"\n' > "$tree/src/game/helper.h"
printf '// What the turn reads.\n' > "$tree/src/game/table.h"
printf '#include "story/clock.h"\n' > "$tree/src/items/take.cpp"
: > "$tree/src/story/clock.h"
cat >"$tree/README.md" <<'EOF'
## Layout

A line that names `src/game` in passing.

- `src/story` the clock
- `src/items` the items;
  `src/scenery` (beside items) the fixed things
- `src/game` the game

## Next
EOF
bash "$check" "$tree/src" "$tree/README.md" >/dev/null || { echo "a sound tree was refused"; exit 1; }

expect_refused() {  # expect_refused FILE LINE
  local file="$tree/$1"
  printf '%s\n' "$2" >> "$file"
  if bash "$check" "$tree/src" "$tree/README.md" >/dev/null; then
    echo "not refused: $1 with $2"
    exit 1
  fi
  sed -i '$d' "$file"
}
expect_refused src/story/clock.h '#include "game/game.h"'
expect_refused src/items/take.cpp '#include "scenery/scenery.h"'
expect_refused src/game/game.h '#  include "nowhere/thing.h"'
# Inside the game folder: upward, sideways, the top's type below the top.
expect_refused src/game/table.h '#include "game/helper.h"'
expect_refused src/game/helper.h '#include "game/game.h"'
expect_refused src/game/helper.h 'void Turn(Game& game);'
expect_refused src/game/table.h '#include "game/table_two.h"'
# A file of a layered folder that has no layer.
: > "$tree/src/game/stray.h"
if bash "$check" "$tree/src" "$tree/README.md" >/dev/null; then
  echo "not refused: a file of src/game without a layer"
  exit 1
fi
rm "$tree/src/game/stray.h"
# The README's folders in another order.
sed -i 's/`src\/story` the clock/`src\/story` the clock\n- `src\/game` again/' "$tree/README.md"
if bash "$check" "$tree/src" "$tree/README.md" >/dev/null; then
  echo "not refused: a README that lists the folders out of order"
  exit 1
fi
echo "layer check: sound tree passed, nine faults refused"
