# The harness's X server and window manager; sourced by harness.sh.

# e2e_start_x [OPENBOX_OPTION...]: starts Xvfb on a free display (it names the display once
# it accepts clients) and openbox with the options given; returns once openbox manages the
# screen. Without a window manager Qt never activates its window here. -noreset: by default
# the server resets whenever its last client leaves, and a client connecting meanwhile
# (openbox, as the polls come and go) is turned away.
e2e_start_x() {
  e2e_private_environment
  local number="$E2E_TMP/display"
  : >"$number"
  Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$number" 2>"$E2E_TMP/xvfb.err" &
  E2E_PIDS+=($!)
  e2e_poll "$E2E_WAIT" test -s "$number" || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.err")"
  export DISPLAY=":$(head -n1 "$number")"

  openbox --sm-disable "$@" >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)

  # The first synthetic key tells openbox of a new keyboard, and it drops and retakes its
  # key bindings; an Alt+F4 arriving meanwhile would reach the program instead. So once
  # openbox carries out requests, press one key, then wait for it to carry out a request
  # sent after that key: it handles events in order, so by then its bindings are back.
  e2e_poll "$E2E_WAIT" e2e_openbox_sets_desktops 2 ||
    e2e_fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
  xdotool key shift
  e2e_openbox_catch_up
}

# e2e_openbox_catch_up: returns once openbox has handled every event sent before; it handles
# them in order, and this waits for it to carry out a request sent after them.
e2e_openbox_catch_up() {
  local desktops
  desktops=$(xdotool get_num_desktops) || e2e_fail "openbox does not say how many desktops there are"
  e2e_poll "$E2E_WAIT" e2e_openbox_sets_desktops $((desktops % 2 + 1)) ||
    e2e_fail "openbox did not catch up"
}

# e2e_keyboard_layout LAYOUT: the X keyboard layout LAYOUT (setxkbmap), with openbox's key
# bindings back on the new keyboard map before any key is sent.
e2e_keyboard_layout() {
  setxkbmap "$1" || e2e_fail "setxkbmap $1 failed"
  e2e_openbox_catch_up
}

# e2e_openbox_sets_desktops N: asks openbox for N desktops; true once it has that many.
# A request sent before openbox listens is lost, so each try sends it again.
e2e_openbox_sets_desktops() {
  xdotool set_num_desktops "$1" 2>/dev/null
  [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]
}
