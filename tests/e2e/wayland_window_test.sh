#!/usr/bin/env bash
# Under a Wayland compositor the program brings up its window: the client names its
# toplevel "Dide-Dodiru-Raza" and commits a painted buffer, and the window shows in a
# screenshot of the compositor's output.
#   wayland_window_test.sh PROGRAM SCREENSHOT_DIR
source "$(dirname "$0")/../support/harness.sh"
program=$1 shots=$2

e2e_start_weston
desktop_drawn() {
  e2e_weston_screenshot "$E2E_TMP/desktop.png"
  (($(e2e_pixels_off_background "$E2E_TMP/desktop.png") == 0))
}
poll "$E2E_WAIT" desktop_drawn || fail "weston never drew its plain desktop"

# The client's protocol log shows the window coming up: title, first configure
# acknowledged, then a buffer attached to the surface.
env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client LC_ALL=fi_FI.UTF-8 "$program" \
  >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
APP_PID=$!
E2E_PIDS+=("$APP_PID")

window_committed() {
  awk '/xdg_toplevel@[0-9]+\.set_title\("Dide-Dodiru-Raza"\)/ { titled = 1 }
       titled && /-> xdg_surface@[0-9]+\.ack_configure/ { configured = 1 }
       configured && /-> wl_surface@[0-9]+\.attach\(wl_buffer@/ { attached = 1 }
       attached && /-> wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
       END { exit !found }' "$E2E_TMP/app.err"
}
deadline=$((SECONDS + E2E_WAIT))
until window_committed; do
  e2e_running || fail "the program ended before its window came up"
  ((SECONDS < deadline)) || fail "no window \"Dide-Dodiru-Raza\" within ${E2E_WAIT}s"
  sleep 0.1
done

# The window with its decorations covers some 20 000 pixels.
window_in_screenshot() {
  e2e_weston_screenshot "$shots/e2e_wayland.png"
  (($(e2e_pixels_off_background "$shots/e2e_wayland.png") > 10000))
}
poll "$E2E_WAIT" window_in_screenshot || fail "the window does not show in $shots/e2e_wayland.png"
