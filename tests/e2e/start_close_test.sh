#!/usr/bin/env bash
# The program opens its window under a window manager with the exact caption at its
# designed outer position, paints it, and ends with status 0 when the user closes it.
#   start_close_test.sh PROGRAM SCREENSHOT
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 screenshot=$2

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window)

names=$(xprop -id "$window" WM_NAME _NET_WM_NAME)
grep -qx "WM_NAME([A-Z0-9_]*) = \"$E2E_TITLE\"" <<<"$names" || e2e_fail "WM_NAME: $names"
grep -qx "_NET_WM_NAME(UTF8_STRING) = \"$E2E_TITLE\"" <<<"$names" || e2e_fail "_NET_WM_NAME: $names"

# The outer corner is the client area's corner less the frame's left and top extents.
read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
client_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
client_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
outer="$((client_x - left)),$((client_y - top))"
[ "$outer" = 18,10 ] || e2e_fail "the window opened at $outer, not at 18,10"

e2e_screenshot "$window" "$screenshot"
e2e_close "$window"
