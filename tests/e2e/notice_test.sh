#!/usr/bin/env bash
# A letter in the euro field brings up the message window captioned "Vaihtovakka"; Return
# dismisses it, the converter window gets the activation and its focus back by itself, and
# the next keystrokes convert.
#   notice_test.sh PROGRAM
source "$(dirname "$0")/../support/harness.sh"
program=$1

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window Dide-Dodiru-Raza)

e2e_type "$window" a
notice=$(e2e_wait_window Vaihtovakka)
e2e_key "$notice" Return
poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the message window"

e2e_key "$window" BackSpace  # the letter stays in the field after the message
e2e_type "$window" 5
e2e_click "$window" 50 10 2
e2e_expect_clipboard 29,73

e2e_close "$window"
