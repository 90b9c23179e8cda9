#!/usr/bin/env bash
# Start-up figures under Xvfb with openbox: time from exec to the first visible window,
# and resident memory (VmRSS, VmHWM) and CPU time used at that moment, for the program
# and for a bare Qt window with two line edits. The two take turns, each going first every other round, so
# that machine load and cache effects hit both alike; medians are reported.
#
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]     (defaults: build, 20)
#
# Build first: cmake --build BUILD_DIR --target vaihtovakka bare_window startup_probe
set -euo pipefail
runs=${2:-20}
source "$(dirname "$0")/setup.sh"

# probe_once PROGRAM: one start, "<ms> <VmRSS kB> <VmHWM kB> <CPU ms>".
probe_once() {
  env QT_QPA_PLATFORM=xcb LC_ALL=fi_FI.UTF-8 "$probe" "$1" 2>/dev/null
}

probe_once "$bare" >/dev/null  # warm the file cache for both before counting
probe_once "$program" >/dev/null
: >"$E2E_TMP/program" >"$E2E_TMP/bare"
for ((run = 0; run < runs; run++)); do
  if ((run % 2 == 0)); then order=(program bare); else order=(bare program); fi
  for name in "${order[@]}"; do
    if [ "$name" = program ]; then probe_once "$program"; else probe_once "$bare"; fi >>"$E2E_TMP/$name"
  done
done

median() {  # median COLUMN FILE
  cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-12s %10s %12s %12s %10s\n' "" "time ms" "VmRSS kB" "VmHWM kB" "CPU ms"
for name in program bare; do
  printf '%-12s %10s %12s %12s %10s\n' "$name" "$(median 1 "$E2E_TMP/$name")" \
    "$(median 2 "$E2E_TMP/$name")" "$(median 3 "$E2E_TMP/$name")" "$(median 4 "$E2E_TMP/$name")"
done
awk -v t1="$(median 1 "$E2E_TMP/program")" -v t0="$(median 1 "$E2E_TMP/bare")" \
  -v r1="$(median 2 "$E2E_TMP/program")" -v r0="$(median 2 "$E2E_TMP/bare")" \
  -v c1="$(median 4 "$E2E_TMP/program")" -v c0="$(median 4 "$E2E_TMP/bare")" \
  'BEGIN { printf "ratio: time %.3f (goal <= 1.15), VmRSS %.3f (goal <= 1.2), CPU %.3f\n", t1 / t0, r1 / r0, c1 / c0 }'
echo "runs: $runs each, alternating; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
