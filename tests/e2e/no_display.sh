#!/usr/bin/env bash
# Without any display the program says so in one stderr line and ends with status 1,
# instead of Qt's abort. Both cases: nothing set, and DISPLAY naming a dead server.
#   no_display.sh PROGRAM
set -euo pipefail
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# A display number no server listens on: the first free one from 99 up.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done

for display in "" ":$dead"; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    ${display:+DISPLAY=$display} LC_ALL=C.UTF-8 \
    timeout 60 "$program" >/dev/null 2>"$err" || status=$?
  case=${display:-"nothing set"}
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($case): exit status $status, expected 1" >&2
    cat "$err" >&2
    exit 1
  fi
  if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q '^no display found' "$err"; then
    echo "FAIL ($case): stderr is not the one line \"no display found ...\":" >&2
    cat "$err" >&2
    exit 1
  fi
done
