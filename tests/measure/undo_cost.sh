#!/usr/bin/env bash
# Instructions of a turn at undo's cap (2,000 turns kept) beside a turn with
# an almost empty history, counted with callgrind on a release build:
#   bash tests/measure/undo_cost.sh BUILD-FOLDER [N]
# (build the program first: cmake --build BUILD --target tarrow_undo_cost).
# A wait+restart pair is two turns that undo keeps. From an empty start, the
# pairs N+1 to 2N cost (I(2N) - I(N)) / N each with a short history; past
# the cap (1,000 pairs fill it), (I(C+2N) - I(C+N)) / N each.
set -euo pipefail
build="${1:?usage: undo_cost.sh BUILD-FOLDER [N]}"
n="${2:-200}"
program="$build/tests/tarrow_undo_cost"
fill=1000

instructions() {  # instructions PAIRS
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" "$1" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

empty1="$(instructions "$n")"
empty2="$(instructions $((2 * n)))"
full1="$(instructions $((fill + n)))"
full2="$(instructions $((fill + 2 * n)))"
empty=$(((empty2 - empty1) / n))
full=$(((full2 - full1) / n))
echo "a wait+restart pair, history short (pairs $((n + 1))-$((2 * n))): $empty instructions"
echo "a wait+restart pair, history at the cap (pairs $((fill + n + 1))-$((fill + 2 * n))): $full instructions"
awk -v e="$empty" -v f="$full" 'BEGIN { printf "at the cap / short: %.3f\n", f / e }'
