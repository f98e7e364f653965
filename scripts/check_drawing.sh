#!/usr/bin/env bash
# Fails when a source file outside the console (src/console) and the
# presenter (src/present) draws: calls a drawing function of the console
# (writing, colours, the cursor, clearing, the title, pauses), or names a
# place or a colour of the screen (its layout, an attribute, a position).
# Rules decide what happens and return it; only the presenter says it.
#   scripts/check_drawing.sh [SRC-DIR]
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

# Calls of the console's drawing functions, on a console or through a
# pointer to one.
calls='(\.|->)(Write|SetAttribute|SetCursor|SetCell|Put|ClearScreen|ClearToEndOfRow|SetTitle|Pause|FramePause|SetWindowSize|SwitchToFullScreen)\('
# The screen's places and colours.
names='layout::|"present/screen_layout\.h"|\b(Attribute|Coord|Cell)\b'
names+='|\bk(BlackOnBlack|LightGrey|BrightBlue|BrightGreen|BrightCyan|BrightRed|Yellow|BrightWhite|BlackOnLightGrey|BlackOnRed)\b'

mapfile -t files < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) \
                       -not -path "$src/console/*" -not -path "$src/present/*" | sort)
found="$(grep -HnE "$calls|$names" "${files[@]}" || true)"
if [ -n "$found" ]; then
  echo "$found"
  echo "$(wc -l <<<"$found") line(s) draw outside src/console and src/present"
  exit 1
fi
echo "drawing: only src/console and src/present draw (${#files[@]} other files)"
