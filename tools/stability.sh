#!/usr/bin/env bash
# Runs chosen tests of a build tree several times with busy processes beside them, as on a
# shared CI machine, and prints each test's failures out of the runs and its slowest run.
# Each run's output stays in BUILD_DIR/stability. Exits 1 when any test failed in any run.
# Not part of ./test.sh.
#   tools/stability.sh [-L LABELS] [-R NAMES] [-n RUNS] [-k BUSY] [-j JOBS] [BUILD_DIR]
# Defaults: -L 'widget|e2e' -n 5 -k 2 -j 2, build/. -R keeps, of those, the tests whose names
# match the regular expression NAMES.
set -euo pipefail
labels='widget|e2e' names=. runs=5 busy=2 jobs=2
while getopts 'L:R:n:k:j:' option; do
  case $option in
    L) labels=$OPTARG ;;
    R) names=$OPTARG ;;
    n) runs=$OPTARG ;;
    k) busy=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '6,8p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-build}
[ -f "$build/CTestTestfile.cmake" ] || { echo "stability.sh: no tests in $build; run ./test.sh first" >&2; exit 2; }

results=$(cd "$build" && pwd)/stability  # ctest takes --output-junit from the build folder
rm -rf "$results"
mkdir -p "$results"
busy_pids=()
stop_busy() { [ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null || true; }
trap stop_busy EXIT INT TERM
for ((index = 0; index < busy; index++)); do
  (while :; do :; done) &
  busy_pids+=($!)
done

for ((run = 1; run <= runs; run++)); do
  echo "Run $run of $runs: ctest -L '$labels' -R '$names' -j $jobs beside $busy busy processes"
  ctest --test-dir "$build" -L "$labels" -R "$names" -j "$jobs" --output-on-failure \
    --output-junit "$results/run-$run.xml" >"$results/run-$run.log" 2>&1 || true
  grep -E '^[0-9]+% tests passed' "$results/run-$run.log" || tail -n 5 "$results/run-$run.log"
done

python3 - "$results" "$runs" <<'PYTHON'
import glob, sys, xml.etree.ElementTree as tree
folder, runs = sys.argv[1], int(sys.argv[2])
failures, slowest = {}, {}
for report in glob.glob(f"{folder}/run-*.xml"):
    for case in tree.parse(report).iter("testcase"):
        name = case.get("name")
        failed = case.get("status") == "fail" or case.find("failure") is not None
        failures[name] = failures.get(name, 0) + failed
        slowest[name] = max(slowest.get(name, 0.0), float(case.get("time", 0)))
width = max(map(len, failures), default=4)
print(f"\n{'test':<{width}}  failures  slowest")
for name in sorted(failures):
    print(f"{name:<{width}}  {failures[name]:>3} of {runs}  {slowest[name]:6.1f} s")
total = sum(failures.values())
print(f"\n{total} failures in {runs} runs of {len(failures)} tests; output in {folder}")
sys.exit(1 if total else 0)
PYTHON
