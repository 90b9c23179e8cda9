#!/usr/bin/env bash
# The launch requests of Windows shortcuts under Wine, as start /max and start /min pass
# them: /max opens the converter window maximized, where typing 5 converts to 29,73; /min
# leaves the program minimized, and restoring the window shows it with the focus in the euro
# field, where typing 5 converts to 29,73. Runs in BUILD's prefix.
#   launch_request_test.sh BUILD PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/../support/wine.sh"
e2e_start_session
build=$1 program=$2

# window_state ID: the window manager's state atoms of window ID, and ICCCM's state.
window_state() { xprop -id "$1" _NET_WM_STATE WM_STATE 2>/dev/null; }
maximized() { window_state "$1" | grep -q '_NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_MAXIMIZED_HORZ'; }
minimized() { window_state "$1" | grep -q 'window state: Iconic'; }

# The converter window, also while it is minimized and so not viewable.
any_window() { xdotool search --all --name "^$E2E_TITLE\$" 2>/dev/null | head -n1 | grep .; }

converts_five() {
  e2e_type "$1" 5
  e2e_click_on "$1" markka_field 2
  e2e_expect_clipboard 29,73
}

wine_start_x "$build"

wine_launch "$program" /max
window=$(e2e_wait_window)
e2e_poll "$E2E_WAIT" maximized "$window" ||
  e2e_fail "start /max gave the window the state: $(window_state "$window")"
converts_five "$window"
e2e_close "$window"

wine_launch "$program" /min
window=$(e2e_poll "$E2E_WAIT" any_window) || e2e_fail "start /min: no window \"$E2E_TITLE\""
e2e_poll "$E2E_WAIT" minimized "$window" ||
  e2e_fail "start /min gave the window the state: $(window_state "$window")"
# The user restores it, as from a taskbar. Wine can turn an activation down while it still
# takes the window for minimized, so the user's click is repeated until it takes.
restored() {
  xdotool windowactivate "$1" 2>/dev/null
  sleep 0.5
  e2e_active_window_is "$1"
}
e2e_poll "$E2E_WAIT" restored "$window" || e2e_fail "the minimized window could not be restored"
converts_five "$window"
e2e_close "$window"
