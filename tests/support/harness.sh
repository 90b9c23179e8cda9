# Shared by the end-to-end and package scripts and the start-up benchmark; source it, in any
# order with the other shared scripts. It gives each script a private X server with a window
# manager (or a headless weston), starts the program the way a desktop does, knows the
# program's windows and where their controls are, and waits for conditions with bounded
# polls, never for a guessed time. Every process it starts is ended when the script exits.
#
# Needs: Xvfb, openbox, xdotool, xclip, xprop (x11-utils), import/identify (imagemagick).

# Sourced a second time, it keeps what it has.
[ -z "${E2E_HARNESS:-}" ] || return 0
E2E_HARNESS=loaded

set -euo pipefail

# The converter window's caption, and the caption of every message window it opens; exported
# for the checks written in other languages.
export E2E_TITLE=Dide-Dodiru-Raza
export E2E_MESSAGE_TITLE=Vaihtovakka

# Where a click lands on each control of the converter window: client pixels at the designed
# size, multiplied by E2E_SCALE for a program started with QT_SCALE_FACTOR=$E2E_SCALE.
declare -A E2E_PLACES=(
  [markka_field]="50 10"
  [euro_field]="200 10"
  [hint_line]="40 33"
  [background]="140 4"
)
E2E_SCALE=1

E2E_WAIT=${E2E_WAIT:-30}  # seconds any single condition may take on a loaded machine
# When the script started; exported, so that its second run, on a private bus of its own
# (atspi.sh), keeps the first run's start.
export E2E_STARTED=${E2E_STARTED:-$EPOCHSECONDS}
E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A process that ignores the request is killed after the usual bound.
  for pid in "${E2E_PIDS[@]}"; do
    poll "$E2E_WAIT" e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 1' HUP INT TERM  # so that the cleanup runs then too

# e2e_forget PID: the process has been waited for; the cleanup must not signal its number.
e2e_forget() {
  local pid others=()
  for pid in "${E2E_PIDS[@]}"; do [ "$pid" = "$1" ] || others+=("$pid"); done
  E2E_PIDS=("${others[@]}")
}

# e2e_skip REASON: ends the script as skipped (CTest's SKIP_RETURN_CODE 77).
e2e_skip() {
  echo "SKIP: $*"
  exit 77
}

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$E2E_TMP/app.err" ]; then
    echo "--- program stderr" >&2
    cat "$E2E_TMP/app.err" >&2
  fi
  exit 1
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; returns 1 once SECONDS have passed.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# e2e_time_left: seconds left of the test's time limit, CTest's TIMEOUT for it, which the
# build passes on as E2E_TIMEOUT; E2E_WAIT of it is kept back for the report and the cleanup.
e2e_time_left() {
  local left=$((E2E_STARTED + ${E2E_TIMEOUT:?"the test's time limit in seconds, as CTest sets it"}))
  left=$((left - E2E_WAIT - EPOCHSECONDS))
  echo $((left > 0 ? left : 0))
}

# e2e_wait_on PID COMMAND...: runs COMMAND until it succeeds, for as long as the process PID,
# which is to bring that about, runs. How long another program takes to start depends on how
# busy the machine is, so only the test's time limit bounds this wait. Returns 1 once PID has
# ended (COMMAND tried once more then) or the time is up.
e2e_wait_on() {
  local pid=$1 deadline
  shift
  deadline=$((SECONDS + $(e2e_time_left)))
  until "$@"; do
    if e2e_gone "$pid"; then "$@"; return; fi
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# A clean environment: nothing of the caller's desktop, configuration or locale leaks in.
e2e_private_environment() {
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
    XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION \
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE QT_FONT_DPI \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_DEVICE_PIXEL_RATIO \
    LANG LANGUAGE LC_ALL LC_NUMERIC LC_CTYPE LC_MESSAGES
  export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" \
    XDG_CACHE_HOME="$E2E_TMP/home/.cache" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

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
  poll "$E2E_WAIT" test -s "$number" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.err")"
  export DISPLAY=":$(head -n1 "$number")"

  openbox --sm-disable "$@" >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)

  # The first synthetic key tells openbox of a new keyboard, and it drops and retakes its
  # key bindings; an Alt+F4 arriving meanwhile would reach the program instead. So once
  # openbox carries out requests, press one key, then wait for it to carry out a request
  # sent after that key: it handles events in order, so by then its bindings are back.
  poll "$E2E_WAIT" e2e_openbox_sets_desktops 2 ||
    fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
  xdotool key shift
  e2e_openbox_catch_up
}

# e2e_openbox_catch_up: returns once openbox has handled every event sent before; it handles
# them in order, and this waits for it to carry out a request sent after them.
e2e_openbox_catch_up() {
  local desktops
  desktops=$(xdotool get_num_desktops) || fail "openbox does not say how many desktops there are"
  poll "$E2E_WAIT" e2e_openbox_sets_desktops $((desktops % 2 + 1)) ||
    fail "openbox did not catch up"
}

# e2e_keyboard_layout LAYOUT: the X keyboard layout LAYOUT (setxkbmap), with openbox's key
# bindings back on the new keyboard map before any key is sent.
e2e_keyboard_layout() {
  setxkbmap "$1" || fail "setxkbmap $1 failed"
  e2e_openbox_catch_up
}

# e2e_openbox_sets_desktops N: asks openbox for N desktops; true once it has that many.
# A request sent before openbox listens is lost, so each try sends it again.
e2e_openbox_sets_desktops() {
  xdotool set_num_desktops "$1" 2>/dev/null
  [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]
}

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
  poll "$E2E_WAIT" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
}

# e2e_weston_screenshot FILE: the whole weston output as PNG.
e2e_weston_screenshot() {
  local dir="$E2E_TMP/shots"
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && timeout "$E2E_WAIT" weston-screenshooter) || fail "weston-screenshooter failed"
  mv "$dir"/*.png "$1"
}

# e2e_pixels_off_background FILE: how many pixels of the screenshot are not the desktop.
e2e_pixels_off_background() {
  convert "$1" -fill "$E2E_WESTON_BACKGROUND" -colorize 100% "$E2E_TMP/plain.png"
  e2e_differing_pixels "$1" "$E2E_TMP/plain.png" 10%
}

# e2e_differing_pixels IMAGE IMAGE [TOLERANCE]: how many pixels of two images of one size
# differ in some colour channel by more than TOLERANCE, a percentage of the channel's range
# (none by default). Counted from the images' difference: compare -metric AE counts such
# pixels in ImageMagick 6.9.11 and 7.1.1 but sums their distortion in 7.1.2.
e2e_differing_pixels() {
  local sizes
  sizes=$(identify -format '%wx%h\n' "$1" "$2") || fail "cannot read $1 or $2"
  [ "$(sort -u <<<"$sizes" | wc -l)" -eq 1 ] || fail "$1 and $2 differ in size:" $sizes
  # -precision: a large count in digits, not in exponent form
  convert "$1" "$2" -alpha off -compose difference -composite -separate \
    -evaluate-sequence max -threshold "${3:-0}" -precision 15 \
    -format '%[fx:round(mean * w * h)]' info: || fail "cannot compare $1 with $2"
}

# e2e_launch LOCALE PROGRAM [VAR=VALUE...]: starts PROGRAM with LC_ALL=LOCALE and the extra
# variables on the server this script started: weston once e2e_start_weston has set
# WAYLAND_DISPLAY, X otherwise. Sets APP_PID, and E2E_WINDOW_FINDER to match. Its stdout
# and stderr go to $E2E_TMP/app.out/.err.
e2e_launch() {
  local locale=$1 program=$2 platform=(QT_QPA_PLATFORM=xcb)
  shift 2
  E2E_WINDOW_FINDER=e2e_find_x_window
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    platform=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client)
    E2E_WINDOW_FINDER=e2e_find_wayland_window
  fi
  env "${platform[@]}" LC_ALL="$locale" "$@" "$program" \
    >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}

# e2e_gone PID: the process has ended (bash reaps its children as they end).
e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

e2e_running() { ! e2e_gone "$APP_PID"; }

e2e_ended() { e2e_gone "$APP_PID"; }

# e2e_wait_exit: waits (bounded) for the program to end; sets APP_STATUS to its exit status.
e2e_wait_exit() {
  poll "$E2E_WAIT" e2e_ended || fail "the program did not end within ${E2E_WAIT}s"
  APP_STATUS=0
  wait "$APP_PID" || APP_STATUS=$?
  e2e_forget "$APP_PID"
}

# e2e_find_window TITLE: the id of the program's visible window named exactly TITLE, found by
# the function E2E_WINDOW_FINDER names. The function that starts the program sets it:
# e2e_launch, or wine_launch (tools/windows/wine.sh) for a program under Wine.
E2E_WINDOW_FINDER=e2e_find_x_window
e2e_find_window() { "$E2E_WINDOW_FINDER" "$1"; }

e2e_find_x_window() {
  local ids
  ids=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null) || return 1
  head -n1 <<<"$ids"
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

# e2e_wait_window [TITLE]: waits until the program shows a window named TITLE, by default
# the converter window; prints its id.
e2e_wait_window() {
  local title=${1:-$E2E_TITLE} deadline=$((SECONDS + E2E_WAIT)) id
  until id=$(e2e_find_window "$title"); do
    e2e_running || fail "the program ended before showing \"$title\""
    ((SECONDS < deadline)) || fail "no window \"$title\" within ${E2E_WAIT}s"
    sleep 0.1
  done
  echo "$id"
}

# e2e_wait_message: waits until the program shows a message window; prints its id.
e2e_wait_message() { e2e_wait_window "$E2E_MESSAGE_TITLE"; }

# e2e_dismiss_message: presses Return in the message window, once it shows, and waits until
# it has gone.
e2e_dismiss_message() {
  local message
  message=$(e2e_wait_message)
  e2e_key "$message" Return
  poll "$E2E_WAIT" e2e_window_gone "$E2E_MESSAGE_TITLE" ||
    fail "Return did not dismiss the message window"
}

e2e_window_gone() { ! e2e_find_window "$1" >/dev/null; }

# e2e_other_window_shown ID CLASS: the program, whose windows' X class matches CLASS, shows a
# window other than ID, such as a menu.
e2e_other_window_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class "$2" 2>/dev/null); do
    [ "$id" = "$1" ] || return 0
  done
  return 1
}

e2e_active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# e2e_wait_active ID: waits until the window manager has made window ID the active one
# and it holds the keyboard focus. Nothing here asks for the activation: the program and
# the window manager must bring it about, as on a desktop.
e2e_wait_active() {
  if ! poll "$E2E_WAIT" e2e_active_window_is "$1"; then
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || active=none
    fail "window $1 \"$(xdotool getwindowname "$1" 2>/dev/null)\" never became active;" \
      "active: $active \"$(xdotool getwindowname "$active" 2>/dev/null)\""
  fi
  timeout "$E2E_WAIT" xdotool windowfocus --sync "$1" || fail "window $1 never took the focus"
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
  poll "$E2E_WAIT" e2e_clipboard_is "$1" ||
    fail "clipboard holds \"$(e2e_clipboard || true)\", expected \"$1\""
}

# e2e_screenshot ID FILE: saves the window with its frame once it has been painted (an
# unpainted window is a single colour).
e2e_screenshot() {
  poll "$E2E_WAIT" e2e_painted "$1" || fail "window $1 was never painted"
  import -window "$1" -frame "$2" || fail "cannot save a screenshot of window $1"
}

e2e_painted() {
  local colours
  colours=$(import -window "$1" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null) || return 1
  ((colours > 8))
}

# e2e_qt6ct [SCHEME]: qt6ct's settings for a program started with QT_QPA_PLATFORMTHEME=qt6ct:
# the Fusion style, as without qt6ct; the colour scheme file SCHEME, if given; and a caret
# that does not blink, so that a screenshot does not depend on the moment it is taken.
e2e_qt6ct() {
  mkdir -p "$XDG_CONFIG_HOME/qt6ct"
  {
    printf '[Appearance]\nstyle=Fusion\n'
    [ -z "${1:-}" ] || printf 'color_scheme_path=%s\ncustom_palette=true\n' "$1"
    printf '[Interface]\ncursor_flash_time=0\n'
  } >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

# e2e_close ID: closes the window as a user does, Alt+F4 to the window manager, and
# waits for the program to end; fails unless its exit status is 0.
e2e_close() {
  e2e_key "$1" alt+F4
  e2e_wait_exit
  [ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after closing the window, expected 0"
}
