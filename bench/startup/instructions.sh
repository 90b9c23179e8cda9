#!/usr/bin/env bash
# The work each start does up to its first visible window, counted in instructions under
# callgrind: unlike times, the count does not move with the load of a shared machine, so
# it shows what a change to start-up saves. Needs valgrind.
#
#   bench/startup/instructions.sh [BUILD_DIR]     (default: build)
#
# Build first: cmake --build BUILD_DIR --target vaihtovakka bare_window startup_probe
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# count PROGRAM: instructions from exec to the first mapped window.
count() {
  local out="$E2E_TMP/callgrind.out"
  env QT_QPA_PLATFORM=xcb LC_ALL=fi_FI.UTF-8 "$probe" \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1
  callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

program_count=$(count "$program")
bare_count=$(count "$bare")
echo "instructions to the first window: program $program_count, bare $bare_count"
awk -v p="$program_count" -v b="$bare_count" 'BEGIN { printf "ratio: %.3f\n", p / b }'
