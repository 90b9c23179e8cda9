#!/usr/bin/env bash
# A click on the hint line under the fields, or on the window's background, opens the
# information message, captioned "Vaihtovakka". A double-click there opens it once: the
# second click reaches a window that the open message blocks. Once dismissed, the program
# goes on as before.
#   information_test.sh PROGRAM
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window)
e2e_wait_active "$window"

for place in hint_line background; do
  for clicks in 1 2; do
    e2e_click_on "$window" "$place" "$clicks"
    e2e_dismiss_message
  done
done

# A second message would block this conversion and the copy behind it.
e2e_type "$window" 5
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 29,73
e2e_window_gone "$E2E_MESSAGE_TITLE" || e2e_fail "the double-click showed the information message twice"

e2e_close "$window"
