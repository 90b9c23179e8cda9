#!/usr/bin/env bash
# A click on the hint line under the fields opens the information message, captioned
# "Vaihtovakka". A double-click there opens it once: the second click reaches a window
# that the open message blocks. Once dismissed, the program goes on as before.
#   information_test.sh PROGRAM
source "$(dirname "$0")/../support/harness.sh"
program=$1

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window Dide-Dodiru-Raza)
e2e_wait_active "$window"

for clicks in 1 2; do
  e2e_click "$window" 40 33 "$clicks"  # the hint line
  notice=$(e2e_wait_window Vaihtovakka)
  e2e_key "$notice" Return
  poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the information message"
done

# A second message would block this conversion and the copy behind it.
e2e_type "$window" 5
e2e_click "$window" 50 10 2
e2e_expect_clipboard 29,73
e2e_window_gone Vaihtovakka || fail "the double-click showed the information message twice"

e2e_close "$window"
