#!/usr/bin/env bash
# On a Finnish desktop a field's context menu is Qt's Finnish one. Its mnemonics differ from
# the English menu's, so the test works the menu through them: "o" of "K&opioi" copies the
# selected amount, where the English menu ("&Copy") has no "o" and would do nothing.
#   context_menu_test.sh PROGRAM SCREENSHOT
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 shot=$2

# The menu: a window of the program's that is not the converter window.
menu_open() { e2e_other_window_shown "$window" '^vaihtovakka$'; }
menu_closed() { ! menu_open; }

e2e_start_x
e2e_launch fi_FI.UTF-8 "$program"
window=$(e2e_wait_window)

e2e_type "$window" 5
e2e_key "$window" shift+Home  # selects the 5
read -r x y <<<"$(e2e_position euro_field)"
xdotool mousemove --window "$window" "$x" "$y" click 3
e2e_poll "$E2E_WAIT" menu_open || e2e_fail "no context menu after a right-click on the euro field"
import -window root -crop 500x220+0+0 "$shot" || e2e_fail "cannot save a screenshot of the menu"
xdotool key o
e2e_expect_clipboard 5
e2e_poll "$E2E_WAIT" menu_closed || e2e_fail "the context menu stayed open"

e2e_close "$window"
