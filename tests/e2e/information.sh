#!/usr/bin/env bash
# A click on the hint line under the fields opens the information message, captioned
# "Vaihtovakka"; once it is dismissed the program goes on and closes normally.
#   information.sh PROGRAM
source "$(dirname "$0")/harness.sh"
program=$1

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window Dide-Dodiru-Raza)
e2e_wait_active "$window"

e2e_click "$window" 40 33  # the hint line
notice=$(e2e_wait_window Vaihtovakka)
e2e_key "$notice" Return
poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the information message"

e2e_close "$window"
