#!/usr/bin/env bash
# Start-up of the deployed Windows program under Wine with a Finnish user language, with
# and without Qt's translations beside it: the time from launch to the window shown, RUNS
# times each, the two taking turns; prints the medians and their ratio. Works on copies of
# the deployed folder in a fresh prefix under FOLDER.
#   bench/startup/windows_translations.sh DEPLOYED FOLDER [RUNS]
#   e.g. bench/startup/windows_translations.sh build-windows/packaging/windows/stage/bin \
#          build-windows/startup 10
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/harness.sh"
source "$here/../../tests/support/wine.sh"
e2e_start_session
deployed=$1 folder=$2 runs=${3:-10}

rm -rf "$folder"
mkdir -p "$folder"
cp -r "$deployed" "$folder/with"
cp -r "$deployed" "$folder/without"
rm -r "$folder/without/translations"
wine_start_x "$folder"
wine_new_prefix
wine_user_language fi_FI.UTF-8 || e2e_fail "no Finnish locale"

# seconds KIND: the time from launch to the window, closed again after.
seconds() {
  local start=$EPOCHREALTIME window
  wine_launch "$folder/$1/vaihtovakka.exe"
  window=$(e2e_wait_window)
  echo "$start $EPOCHREALTIME" | awk '{ printf "%.3f\n", $2 - $1 }'
  e2e_close "$window"
  wine_stop
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Not counted: Wine's first start in a prefix sets it up.
seconds without >/dev/null
for ((run = 0; run < runs; run++)); do
  if ((run % 2)); then order=(with without); else order=(without with); fi
  for kind in "${order[@]}"; do
    seconds "$kind" >>"$folder/$kind.txt"
  done
done
with=$(median <"$folder/with.txt") without=$(median <"$folder/without.txt")
echo "median time to the window over $runs runs: with translations ${with} s, without ${without} s"
awk -v a="$with" -v b="$without" 'BEGIN { printf "ratio: %.3f\n", a / b }'
