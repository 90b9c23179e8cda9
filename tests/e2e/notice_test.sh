#!/usr/bin/env bash
# A letter in the euro field brings up the message window captioned "Vaihtovakka"; Return
# dismisses it, the converter window gets the activation and its focus back by itself, and
# the next keystrokes convert.
#   notice_test.sh PROGRAM
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window)

e2e_type "$window" a
e2e_dismiss_message

e2e_key "$window" BackSpace  # the letter stays in the field after the message
e2e_type "$window" 5
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 29,73

e2e_close "$window"
