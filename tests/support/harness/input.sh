# Keys and clicks on the converter window, and the clipboard; sourced by harness.sh.

# Where a click lands on each control of the converter window: client pixels at the designed
# size, multiplied by E2E_SCALE for a program started with QT_SCALE_FACTOR=$E2E_SCALE.
declare -A E2E_PLACES=(
  [markka_field]="50 10"
  [euro_field]="200 10"
  [hint_line]="40 33"
  [background]="140 4"
)
E2E_SCALE=1

e2e_num_lock_is_on() { xset q | grep -q 'Num Lock: *on'; }

# e2e_num_lock_on: turns Num Lock on, so that the keypad types digits and its decimal key.
e2e_num_lock_on() {
  e2e_num_lock_is_on || xdotool key Num_Lock
  e2e_poll "$E2E_WAIT" e2e_num_lock_is_on || e2e_fail "Num Lock did not come on"
}

e2e_active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# e2e_wait_active ID: waits until the window manager has made window ID the active one
# and it holds the keyboard focus. Nothing here asks for the activation: the program and
# the window manager must bring it about, as on a desktop.
e2e_wait_active() {
  if ! e2e_poll "$E2E_WAIT" e2e_active_window_is "$1"; then
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || active=none
    e2e_fail "window $1 \"$(xdotool getwindowname "$1" 2>/dev/null)\" never became active;" \
      "active: $active \"$(xdotool getwindowname "$active" 2>/dev/null)\""
  fi
  timeout "$E2E_WAIT" xdotool windowfocus --sync "$1" || e2e_fail "window $1 never took the focus"
}

# e2e_type ID TEXT: types into the focused control of window ID once it is active.
e2e_type() {
  e2e_wait_active "$1"
  xdotool type --delay 50 "$2"
}

# e2e_key ID KEY...: presses keys (xdotool names) in window ID once it is active.
e2e_key() {
  local id=$1
  shift
  e2e_wait_active "$id"
  xdotool key --clearmodifiers "$@"
}

# e2e_click ID X Y [REPEAT]: left click at client coordinates X,Y of window ID. The server
# handles the synthetic motion before the buttons; mousemove --sync would wait for a
# motion that does not come when the pointer is there already.
e2e_click() {
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 60 1
}

# e2e_position PLACE: "X Y", where a click lands on the control PLACE names (E2E_PLACES).
e2e_position() {
  local x y
  read -r x y <<<"${E2E_PLACES[$1]:?"no place $1 in the converter window"}"
  echo "$((x * E2E_SCALE)) $((y * E2E_SCALE))"
}

# e2e_click_on ID PLACE [REPEAT]: left click on the control PLACE names in window ID.
e2e_click_on() {
  local x y
  read -r x y <<<"$(e2e_position "$2")"
  e2e_click "$1" "$x" "$y" "${3:-1}"
}

# The clipboard's text; xclip would wait for ever on an owner that never answers.
e2e_clipboard() { timeout 10 xclip -selection clipboard -o 2>/dev/null; }

e2e_clipboard_is() { [ "$(e2e_clipboard)" = "$1" ]; }

# e2e_expect_clipboard TEXT: waits until the clipboard holds exactly TEXT.
e2e_expect_clipboard() {
  e2e_poll "$E2E_WAIT" e2e_clipboard_is "$1" ||
    e2e_fail "clipboard holds \"$(e2e_clipboard || true)\", expected \"$1\""
}
