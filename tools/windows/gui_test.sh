#!/usr/bin/env bash
# The program under Wine, driven through X as a user does: its window appears; 5 euro gives
# 29,73 markka with the decimal comma of the prefix's regional settings; a double-click
# copies the field to the clipboard; a letter brings the message window; a click on the
# hint line shows the information message; closing the window ends the program with
# status 0. Leaves a screenshot of the window in BUILD.
#   gui_test.sh BUILD PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/harness.sh"
source "$here/wine.sh"
build=$1 program=$2

wine_start_x "$build"
wine_launch "$program"
window=$(e2e_wait_window Dide-Dodiru-Raza)

e2e_type "$window" 5
e2e_click "$window" 50 10 2  # markka field
e2e_expect_clipboard 29,73
e2e_screenshot "$window" "$build/vaihtovakka-wine.png"

e2e_type "$window" a
notice=$(e2e_wait_window Vaihtovakka)
e2e_key "$notice" Return
poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the message window"

e2e_click "$window" 40 33  # the hint line
notice=$(e2e_wait_window Vaihtovakka)
e2e_key "$notice" Return
poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the information message"

e2e_close "$window"
