#!/usr/bin/env bash
# What a screen reader on Linux receives: the program's accessible tree over AT-SPI, read
# by a client in Python. It finds the window, the fields with their amounts and the labels,
# asks a field for its text at, before and after every offset by every boundary kind and
# checks each answer, with the program still answering afterwards, then reads the message
# window.
#   screen_reader_test.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/atspi.sh"
e2e_start_session
program=$1

e2e_start_x
e2e_start_atspi
# Qt 6.4 serves AT-SPI when told to, or when the bus says a screen reader runs.
e2e_launch fi_FI.UTF-8 "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window=$(e2e_wait_window)

# The system's own Python: it has the AT-SPI modules, another one earlier on the PATH may not.
# It may take the test's time left: it waits for the program to come onto the bus.
screen_reader() {
  local left
  left=$(e2e_time_left)
  E2E_TIME_LEFT=$left timeout "$left" /usr/bin/python3 "$here/screen_reader.py" "$1" ||
    e2e_fail "the screen reader's check of the $1 failed"
}

e2e_type "$window" 5  # into the euro field, which has the focus at first
screen_reader window

e2e_type "$window" a
e2e_wait_message >/dev/null
screen_reader notice
e2e_dismiss_message

e2e_close "$window"
