#!/usr/bin/env bash
# The web page's scenario table, run against the real program: each scenario the window
# shares with the page on a fresh start of the program, under one X server with Num Lock
# on and one accessibility bus, through which scenarios.py reads the window.
#   scenarios_test.sh PROGRAM SCENARIOS INFORMATION-LINE...
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/atspi.sh"
e2e_start_session
program=$1 scenarios=$2
shift 2
E2E_INFORMATION=$(printf '%s\n' "$@")
export E2E_INFORMATION

e2e_start_x
e2e_start_atspi
e2e_num_lock_on

# The system's own Python: it has the AT-SPI modules, another one earlier on the PATH may not.
plan=$(/usr/bin/python3 "$here/scenarios.py" plan "$scenarios")
while read -r name locale; do
  e2e_launch "$locale" "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  window=$(e2e_wait_window)
  /usr/bin/python3 "$here/scenarios.py" run "$scenarios" "$name" "$E2E_PROGRAM_PID" \
    "$window" || e2e_fail "the scenario $name failed"
  e2e_close "$window"
done <<<"$plan"
