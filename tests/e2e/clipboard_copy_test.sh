#!/usr/bin/env bash
# Typing 5 into the euro field, which has the focus at start, converts it; a double-click
# on the markka field copies the result, written with the locale's decimal separator, and
# a double-click on the euro field copies what the user typed.
#   clipboard_copy_test.sh PROGRAM LOCALE MARKKA_TEXT
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 locale=$2 markka=$3

e2e_start_x
e2e_launch "$locale" "$program"
window=$(e2e_wait_window)

e2e_type "$window" 5
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard "$markka"
e2e_click_on "$window" euro_field 2
e2e_expect_clipboard 5

e2e_close "$window"
