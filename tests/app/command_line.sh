#!/usr/bin/env bash
# The program takes no arguments and hands none to Qt: with "-platform offscreen" on its
# command line and no display, it must still end with the one "no display found" line and
# status 1, not start offscreen.
set -uo pipefail
program=$1

status=0
stderr=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C \
           timeout 60 "$program" -platform offscreen 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$stderr" | wc -l)" -ne 1 ] ||
   [[ "$stderr" != "no display found"* ]]; then
  echo "FAIL: status $status, stderr:"; printf '%s\n' "$stderr"
  exit 1
fi
