#!/usr/bin/env bash
# Runs the program where no display can be opened: with no display named, and with DISPLAY
# naming a server that is not there. Each run must print one "no display found" line to
# stderr and end with status 1 (Qt alone would abort with status 134).
set -uo pipefail
program=$1

dead=99
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

failures=0
check() {
  local label=$1; shift
  local stderr status
  stderr=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" LC_ALL=C timeout 60 "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$stderr" | wc -l)" -ne 1 ] ||
     [[ "$stderr" != "no display found"* ]]; then
    echo "FAIL ($label): status $status, stderr:"; printf '%s\n' "$stderr"
    failures=$((failures + 1))
  else
    echo "ok ($label): $stderr"
  fi
}
check "DISPLAY unset" -u DISPLAY
check "DISPLAY=:$dead, no server" DISPLAY=":$dead"
[ "$failures" -eq 0 ]
