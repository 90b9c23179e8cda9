# Shared by the end-to-end and package scripts and the start-up benchmark; source it, in any
# order with the other shared scripts, then call e2e_start_session. It gives each script a
# private X server with a window manager (or a headless weston), starts the program the way a
# desktop does, knows the program's windows and where their controls are, and waits for
# conditions with bounded polls, never for a guessed time. Every process it starts is ended
# when the script exits. Sourcing it only defines; every function's name starts with e2e_.
# This file holds the session, and brings along the pieces in harness/, one concern each:
#   helpers.sh   failing, skipping and polls, all that a script without a session needs
#   display.sh   the X server and openbox
#   wayland.sh   weston, and the program's windows read from its Wayland requests
#   program.sh   the program: its start, its windows, its message windows, its end
#   input.sh     keys and clicks on the converter window's controls, and the clipboard
#   pictures.sh  screenshots, their pixels, and qt6ct's look for them
#
# Needs: Xvfb, openbox, xdotool, xclip, xprop (x11-utils), import/identify (imagemagick).

# Sourced a second time, it keeps what it has.
[ -z "${E2E_HARNESS:-}" ] || return 0
E2E_HARNESS=loaded

# The converter window's caption, and the title: the application's name and the caption of
# every message window it opens. Exported for the checks written in other languages.
export E2E_TITLE=Dide-Dodiru-Raza
export E2E_MESSAGE_TITLE=Vaihtovakka

E2E_WAIT=${E2E_WAIT:-30}  # seconds any single condition may take on a loaded machine

# e2e_start_session: strict mode, the script's temporary folder E2E_TMP, and the traps that
# end every process it starts (E2E_PIDS) and remove the folder however the script ends. The
# script calls it first thing, before any server or program.
e2e_start_session() {
  set -euo pipefail
  E2E_STARTED=$EPOCHSECONDS
  E2E_TMP=$(mktemp -d)
  E2E_PIDS=()
  trap e2e_cleanup EXIT
  trap 'exit 1' HUP INT TERM  # so that the cleanup runs then too
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A process that ignores the request is killed after the usual bound.
  for pid in "${E2E_PIDS[@]}"; do
    e2e_poll "$E2E_WAIT" e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}

# e2e_forget PID: the process has been waited for; the cleanup must not signal its number.
e2e_forget() {
  local pid others=()
  for pid in "${E2E_PIDS[@]}"; do [ "$pid" = "$1" ] || others+=("$pid"); done
  E2E_PIDS=("${others[@]}")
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

source "$(dirname "${BASH_SOURCE[0]}")/harness/helpers.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness/wayland.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness/program.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness/input.sh"
source "$(dirname "${BASH_SOURCE[0]}")/harness/pictures.sh"
