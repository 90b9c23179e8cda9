# The harness's Wayland compositor, and the program's windows under it; sourced by
# harness.sh.

# Starts weston without any hardware, drawing in software so that screenshots work, on a
# socket in the private runtime directory; sets WAYLAND_DISPLAY. Its headless backend has
# no input seat: no activation, no keyboard, no clipboard. The desktop is one plain colour
# with no panel and no animations, so that a screenshot shows only what clients drew.
E2E_WESTON_BACKGROUND='#204060'
e2e_start_weston() {
  e2e_private_environment
  export WAYLAND_DISPLAY=wayland-e2e
  cat >"$E2E_TMP/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff${E2E_WESTON_BACKGROUND#\#}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
  # --debug lets weston-screenshooter take pictures
  weston --backend=headless-backend.so --use-pixman --config="$E2E_TMP/weston.ini" \
    --socket="$WAYLAND_DISPLAY" --debug >"$E2E_TMP/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_poll "$E2E_WAIT" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    e2e_fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
}

# e2e_weston_screenshot FILE: the whole weston output as PNG.
e2e_weston_screenshot() {
  local dir="$E2E_TMP/shots"
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && timeout "$E2E_WAIT" weston-screenshooter) || e2e_fail "weston-screenshooter failed"
  mv "$dir"/*.png "$1"
}

# e2e_pixels_off_background FILE: how many pixels of the screenshot are not the desktop.
e2e_pixels_off_background() {
  convert "$1" -fill "$E2E_WESTON_BACKGROUND" -colorize 100% "$E2E_TMP/plain.png"
  e2e_differing_pixels "$1" "$E2E_TMP/plain.png" 10%
}

# Under weston the client logs its protocol on stderr (WAYLAND_DEBUG=client). A window has
# come up once its toplevel has the title, the first configure is acknowledged and a buffer
# is attached and committed; its id is the toplevel, such as xdg_toplevel@15. Only the
# requests are read, "-> interface@id.request(arguments)", whatever stands before the arrow:
# libwayland 1.23 adds the queue's name there and writes interface#id.
e2e_find_wayland_window() {
  awk -v title="$1" '
    !match($0, /-> [A-Za-z0-9_]+[@#][0-9]+\.[A-Za-z0-9_]+\(.*\)$/) { next }
    {
      call = substr($0, RSTART + 3, RLENGTH - 3)
      split(call, name, /[@#.(]/)
      interface = name[1]; object = name[1] "@" name[2]; request = name[3]
      arguments = substr(call, index(call, "(") + 1, length(call) - index(call, "(") - 1)
    }
    interface == "xdg_toplevel" && request == "set_title" && arguments == "\"" title "\"" {
      toplevel = object
    }
    toplevel && interface == "xdg_surface" && request == "ack_configure" { configured = 1 }
    configured && interface == "wl_surface" && request == "attach" && arguments ~ /^wl_buffer[@#]/ {
      attached = 1
    }
    attached && interface == "wl_surface" && request == "commit" { print toplevel; found = 1; exit }
    END { exit !found }' "$E2E_TMP/app.err"
}
