#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the game or its tests is not
# laid out as the repository's .clang-format says. `--fix` rewrites them.
#   scripts/check_format.sh [--fix]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find src tests -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One run over every file: it names each line that would change.
if ! report="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
  grep -o '^[^:]*\.\(cpp\|h\):' <<<"$report" | sort -u | sed 's/:$/: not in the layout of .clang-format/'
  echo "Run scripts/check_format.sh --fix to lay them out." >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"
