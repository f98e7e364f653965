#!/usr/bin/env bash
# The instructions of a turn against the size of the data files, counted by
# callgrind (not timed): the game plays a file of moves as a transcript, once
# with N repeats of a turn and once with 2N; the difference over N is one
# turn. Each turn is measured with the shipped data files, and with one file
# padded by PAD_MB megabytes of text before its records.
#   tests/measure/data_size.sh BUILD_DIR [PAD_MB] [N]
# Measure a release build (RelWithDebInfo); needs valgrind.
set -euo pipefail
build="$1"
pad_mb="${2:-100}"
n="${3:-10}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="$build/tarrow"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The shipped files, and copies with one file padded.
mkdir -p "$tmp/plain" "$tmp/world" "$tmp/npc"
cp "$root"/gamefiles/*.txt "$tmp/plain/"
cp "$root"/gamefiles/*.txt "$tmp/world/"
cp "$root"/gamefiles/*.txt "$tmp/npc/"
pad() {  # pad FILE: PAD_MB of whole plain text lines before the file's records
  local file="$1"
  local line="padding text that no lookup asks for, line after line of it......"
  # Whole lines, so that the first record's tag keeps a line of its own.
  local lines=$(((pad_mb * 1024 * 1024 + ${#line}) / (${#line} + 1)))
  { yes "$line" || true; } | head -n "$lines" >"$file.padded"
  cat "$file" >>"$file.padded"
  mv "$file.padded" "$file"
}
pad "$tmp/world/GameWorld.txt"
pad "$tmp/npc/npc.txt"

instructions() {  # instructions DATA_DIR MOVES_FILE
  callgrind_out="$tmp/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$callgrind_out" \
    "$game" --data "$1" <"$2" >/dev/null 2>"$tmp/valgrind.log"
  sed -n 's/^\(totals\|summary\): *//p' "$callgrind_out" | head -1
}

moves() {  # moves PREFIX REPEATED COUNT > FILE
  printf '%b' "$1"
  for ((i = 0; i < $3; i++)); do printf '%b' "$2"; done
  printf 'quit\n\n'
}

# A wait on the porch. A talk with the pawn broker: his first node and his
# goodbye read from npc.txt (answer 6, then 1).
to_the_broker='1\nsouth\nuse car\nd\neast\nsouth\n'
turn() {  # turn NAME DATA_DIR PREFIX REPEATED
  moves "$3" "$4" "$n" >"$tmp/once"
  moves "$3" "$4" $((2 * n)) >"$tmp/twice"
  local once twice
  once="$(instructions "$2" "$tmp/once")"
  twice="$(instructions "$2" "$tmp/twice")"
  echo "$1: $(((twice - once) / n)) instructions a turn ($n vs $((2 * n)) turns)"
}

turn "wait, shipped files" "$tmp/plain" '1\n' 'wait\n'
turn "wait, GameWorld.txt padded by ${pad_mb} MB" "$tmp/world" '1\n' 'wait\n'
turn "talk broker, shipped files" "$tmp/plain" "$to_the_broker" 'talk broker\n6\n1\n'
turn "talk broker, npc.txt padded by ${pad_mb} MB" "$tmp/npc" "$to_the_broker" 'talk broker\n6\n1\n'
