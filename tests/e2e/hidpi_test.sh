#!/usr/bin/env bash
# At twice the device pixel ratio the window scales as a whole and converts as usual.
# Made smaller than its content it shows scroll bars, and the keyboard still reaches both
# fields: Tab to the euro field (out of sight at first), type, Shift+Tab back, copy.
#   hidpi_test.sh PROGRAM SCREENSHOT_DIR
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 shots=$2

e2e_start_x
E2E_SCALE=2
e2e_launch fi_FI.UTF-8 "$program" QT_SCALE_FACTOR=$E2E_SCALE
window=$(e2e_wait_window)

e2e_type "$window" 5
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 29,73
e2e_screenshot "$window" "$shots/e2e_hidpi.png"

# Client area of 200 x 50 device pixels, 100 x 25 at the scaled size: only part of the
# markka field shows, the euro field not at all.
timeout "$E2E_WAIT" xdotool windowsize --sync "$window" 200 50 || e2e_fail "the window manager did not resize the window"
e2e_key "$window" Tab
e2e_type "$window" 7  # Tab selected the whole euro amount: 7 replaces it
e2e_key "$window" shift+Tab ctrl+c
e2e_expect_clipboard 41,62
e2e_screenshot "$window" "$shots/e2e_hidpi_small.png"

e2e_close "$window"
