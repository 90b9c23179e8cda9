#!/usr/bin/env bash
# Runs the program where no display can be opened: with no display named, with DISPLAY
# naming a server that is not there, and with Qt's own "-platform offscreen" on the command
# line, which the program must not hand to Qt. Each run must print one "no display found"
# line to stderr and end with status 1 (Qt alone would abort with status 134).
set -uo pipefail
program=$1

dead=99
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

failures=0
# check LABEL ENVIRONMENT... [-- ARGUMENTS...]
check() {
  local label=$1; shift
  local environment=() arguments=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do environment+=("$1"); shift; done
  [ $# -gt 0 ] && shift && arguments=("$@")
  local stderr status
  stderr=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" LC_ALL=C \
             timeout 60 "$program" "${arguments[@]}" 2>&1 >/dev/null)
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
check "Qt's options not taken" -u DISPLAY -- -platform offscreen
[ "$failures" -eq 0 ]
