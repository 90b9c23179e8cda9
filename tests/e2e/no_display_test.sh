#!/usr/bin/env bash
# Without any display the program says so in one stderr line and ends with status 1,
# instead of Qt's abort. It takes no arguments and hands none to Qt: with "-platform
# offscreen" on its command line it still ends so, and does not start offscreen. The program
# knows Qt's failure by the words of Qt's fatal message, checked on Qt 6.4.2, 6.8.2 and
# 6.11.2; a Qt that words it otherwise fails here, saying so.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# A display number no server listens on: the first free one from 99 up. A server in a
# chroot beside this one, as CI runs them, has its socket file in that chroot's /tmp but
# answers on the abstract socket too, which /proc/net/unix lists with a leading @.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ] ||
  grep -q "@/tmp/.X11-unix/X$dead\$" /proc/net/unix; do
  dead=$((dead + 1))
done

# expect_no_display CASE DISPLAY [ARGUMENT...]: DISPLAY empty leaves it unset.
expect_no_display() {
  local case=$1 display=$2 status=0
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    ${display:+DISPLAY=$display} LC_ALL=C.UTF-8 \
    timeout 60 "$program" "$@" >/dev/null 2>"$err" || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($case): exit status $status, expected 1" >&2
    cat "$err" >&2
    exit 1
  fi
  if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q '^no display found' "$err"; then
    echo "FAIL ($case): stderr is not the one line \"no display found ...\":" >&2
    cat "$err" >&2
    echo "Has this Qt reworded its fatal message? app/startup_messages.cpp knows Qt 6.4.2's," \
      "6.8.2's and 6.11.2's." >&2
    exit 1
  fi
}

#                 case                               DISPLAY  arguments
expect_no_display "nothing set"                      ""
expect_no_display "DISPLAY naming a dead server"     ":$dead"
expect_no_display "Qt's option on the command line"  ""       -platform offscreen
