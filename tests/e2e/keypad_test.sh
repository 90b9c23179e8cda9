#!/usr/bin/env bash
# With Num Lock on, the keypad's decimal key types the decimal separator of the program's
# locale, whatever the keyboard layout prints on it. The test types 5, KEY and 5 into the
# euro field, which has the focus at start, and reads the field with a double-click: it must
# read TEXT, with no message. With TEXT "message", KEY must bring up the message window.
# KEY "keypad" is the keypad's decimal key, sent by its X keycode as the keyboard sends it;
# any other KEY is an xdotool key name on the main keyboard, such as "period".
#   keypad_test.sh PROGRAM LAYOUT LOCALE KEY TEXT
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 layout=$2 locale=$3 key=$4 text=$5
[ "$key" != keypad ] || key=91

e2e_start_x
e2e_keyboard_layout "$layout"
e2e_num_lock_on
e2e_launch "$locale" "$program"
window=$(e2e_wait_window)

e2e_type "$window" 5
e2e_key "$window" "$key"
if [ "$text" = message ]; then
  e2e_dismiss_message
else
  e2e_type "$window" 5
  e2e_click_on "$window" euro_field 2
  e2e_expect_clipboard "$text"
  e2e_window_gone "$E2E_MESSAGE_TITLE" || e2e_fail "a message window came up"
fi
e2e_num_lock_is_on || e2e_fail "Num Lock went off: the keypad key was not the decimal key"

e2e_close "$window"
