#!/usr/bin/env bash
# Under a Wayland compositor the program brings up its window: the client names its
# toplevel "Dide-Dodiru-Raza" and commits a painted buffer, and the window shows in a
# screenshot of the compositor's output.
#   wayland_window_test.sh PROGRAM SCREENSHOT_DIR
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 shots=$2

e2e_start_weston
desktop_drawn() {
  e2e_weston_screenshot "$E2E_TMP/desktop.png"
  (($(e2e_pixels_off_background "$E2E_TMP/desktop.png") == 0))
}
e2e_poll "$E2E_WAIT" desktop_drawn || e2e_fail "weston never drew its plain desktop"

# Under weston the harness finds the window in the client's protocol log: the toplevel
# titled, its first configure acknowledged, a buffer attached and committed.
e2e_launch fi_FI.UTF-8 "$program"
e2e_wait_window >/dev/null

# The window with its decorations covers some 20 000 pixels.
window_in_screenshot() {
  e2e_weston_screenshot "$shots/e2e_wayland.png"
  (($(e2e_pixels_off_background "$shots/e2e_wayland.png") > 10000))
}
e2e_poll "$E2E_WAIT" window_in_screenshot || e2e_fail "the window does not show in $shots/e2e_wayland.png"
