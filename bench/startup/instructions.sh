#!/usr/bin/env bash
# The work each start does up to its first visible window, counted in instructions under
# callgrind: unlike times, the count does not move with the load of a shared machine, so
# it shows what a change to start-up saves. Needs valgrind.
#
#   bench/startup/instructions.sh [BUILD_DIR]     (default: build)
#
# Build first: cmake --build BUILD_DIR --target vaihtovakka bare_window startup_probe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
probe=$build/bench/startup/startup_probe
for binary in "$build/app/vaihtovakka" "$build/bench/startup/bare_window" "$probe"; do
  [ -x "$binary" ] || { echo "instructions.sh: $binary is missing: build it first" >&2; exit 1; }
done

source "$here/../../tests/e2e/harness.sh"
e2e_start_x

# count PROGRAM: instructions from exec to the first mapped window.
count() {
  local out="$E2E_TMP/callgrind.out"
  env QT_QPA_PLATFORM=xcb LC_ALL=fi_FI.UTF-8 "$probe" \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1
  callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

program=$(count "$build/app/vaihtovakka")
bare=$(count "$build/bench/startup/bare_window")
echo "instructions to the first window: program $program, bare $bare"
awk -v p="$program" -v b="$bare" 'BEGIN { printf "ratio: %.3f\n", p / b }'
