#!/usr/bin/env bash
# The drawing check passes a tree where only the console and the presenter
# draw, and fails one where a rule calls a drawing function of the console
# or names a place or a colour of the screen.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check_drawing.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/console" "$tree/src/present" "$tree/src/world"
printf 'void Console::Write(std::string_view text) { screen_.Write(text); }\n' \
  > "$tree/src/console/console.cpp"
printf '#include "present/screen_layout.h"\nvoid Show() { console_.SetAttribute(kYellow); }\n' \
  > "$tree/src/present/screen_turn.cpp"
printf '// Where the player stands; the room is written to the file.\n' > "$tree/src/world/world.cpp"
printf 'void Move() { file.WriteAtomically(text); folder_->Write(name, text); }\n' \
  >> "$tree/src/world/world.cpp"
mkdir -p "$tree/src/app"
printf '#include "console/console.h"\nvoid Run(Console& console) { Program(console); }\n' \
  > "$tree/src/app/program.cpp"
bash "$check" "$tree/src" >/dev/null || { echo "a sound tree was refused"; exit 1; }

count=0
expect_refused() {  # expect_refused LINE
  printf '%s\n' "$1" >> "$tree/src/world/world.cpp"
  if bash "$check" "$tree/src" >/dev/null; then
    echo "not refused: $1"
    exit 1
  fi
  sed -i '$d' "$tree/src/world/world.cpp"
  count=$((count + 1))
}
expect_refused '  console.Write("You just entered the room.");'
expect_refused '  trio_.console->ClearScreen();'
expect_refused '  console.SetAttribute(kBrightGreen);'
expect_refused '  console_.Pause(400);'
expect_refused '  const short row = layout::kStatusRow;'
expect_refused '#include "present/screen_layout.h"'
expect_refused '  Attribute ink = 15;'
expect_refused '  const Coord where{0, 25};'
expect_refused '#include "console/console.h"'
echo "drawing check: sound tree passed, $count faults refused"
