#!/usr/bin/env bash
# Fails when a source file outside the console (src/console) and the
# presenter (src/present) draws: calls a drawing function of the console
# (writing, colours, the cursor, clearing, the title, pauses), or names a
# place or a colour of the screen (its layout, an attribute, a position).
# Rules decide what happens and return it; only the presenter says it.
#   scripts/check_drawing.sh [SRC-DIR]
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

# Calls of the console's drawing functions: those only a console has, on
# anything; writing and pausing on a console (a name that says so).
calls='\b(SetAttribute|SetCursor|SetCell|ClearScreen|ClearToEndOfRow|SetTitle|FramePause|SetWindowSize|SwitchToFullScreen)\('
calls+='|[Cc]onsole_?(\(\))?(\.|->)(Write|Put|Pause)\('
# The screen's places and colours, and the console itself (outside the
# program's entry, which makes one and hands it to the presenter).
names='layout::|"present/screen_layout\.h"|\b(Attribute|Coord|Cell)\b'
names+='|\bk(BlackOnBlack|LightGrey|BrightBlue|BrightGreen|BrightCyan|BrightRed|Yellow|BrightWhite|BlackOnLightGrey|BlackOnRed)\b'
console_include='"console/console\.h"'

mapfile -t files < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) \
                       -not -path "$src/console/*" -not -path "$src/present/*" | sort)
found="$(grep -HnE "$calls|$names" "${files[@]}" || true)"
included="$(grep -HnE "$console_include" "${files[@]}" | grep -v "^$src/app/" || true)"
found="$(printf '%s\n%s' "$found" "$included" | sed '/^$/d')"
if [ -n "$found" ]; then
  echo "$found"
  echo "$(wc -l <<<"$found") line(s) draw outside src/console and src/present"
  exit 1
fi
echo "drawing: only src/console and src/present draw (${#files[@]} other files)"
