# The program under test, one at a time: its start, its windows and its end; sourced by
# harness.sh.

# The program under test is a process of this shell, so that the script can wait for it and
# end it: a program started inside $(...) would be the subshell's child, which the script can
# neither wait for nor end. So it is recorded here rather than returned: E2E_PROGRAM_PID, and
# E2E_PROGRAM_FINDER, the function that finds its windows by title, which goes with how it
# was started.

# e2e_start_program FINDER COMMAND...: starts COMMAND as the program under test, its stdout
# and stderr going to $E2E_TMP/app.out/.err; FINDER finds its windows.
e2e_start_program() {
  E2E_PROGRAM_FINDER=$1
  shift
  "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
  E2E_PROGRAM_PID=$!
  E2E_PIDS+=("$E2E_PROGRAM_PID")
}

# e2e_launch LOCALE PROGRAM [VAR=VALUE...]: starts PROGRAM with LC_ALL=LOCALE and the extra
# variables on the server this script started: weston once e2e_start_weston has set
# WAYLAND_DISPLAY, X otherwise.
e2e_launch() {
  local locale=$1 program=$2 finder=e2e_find_x_window platform=(QT_QPA_PLATFORM=xcb)
  shift 2
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    finder=e2e_find_wayland_window
    platform=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client)
  fi
  e2e_start_program "$finder" env "${platform[@]}" LC_ALL="$locale" "$@" "$program"
}

e2e_running() { ! e2e_gone "$E2E_PROGRAM_PID"; }

e2e_ended() { e2e_gone "$E2E_PROGRAM_PID"; }

# e2e_wait_exit: waits (bounded) for the program to end; returns its exit status.
e2e_wait_exit() {
  local status=0
  e2e_poll "$E2E_WAIT" e2e_ended || e2e_fail "the program did not end within ${E2E_WAIT}s"
  wait "$E2E_PROGRAM_PID" || status=$?
  e2e_forget "$E2E_PROGRAM_PID"
  return "$status"
}

# e2e_find_window TITLE: the id of the program's visible window named exactly TITLE.
e2e_find_window() { "$E2E_PROGRAM_FINDER" "$1"; }

e2e_find_x_window() {
  local ids
  ids=$(xdotool search --all --onlyvisible --pid "$E2E_PROGRAM_PID" --name "^$1\$" 2>/dev/null) ||
    return 1
  head -n1 <<<"$ids"
}

# e2e_wait_window [TITLE]: waits until the program shows a window named TITLE, by default
# the converter window; prints its id.
e2e_wait_window() {
  local title=${1:-$E2E_TITLE} deadline=$((SECONDS + E2E_WAIT)) id
  until id=$(e2e_find_window "$title"); do
    e2e_running || e2e_fail "the program ended before showing \"$title\""
    ((SECONDS < deadline)) || e2e_fail "no window \"$title\" within ${E2E_WAIT}s"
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
  e2e_poll "$E2E_WAIT" e2e_window_gone "$E2E_MESSAGE_TITLE" ||
    e2e_fail "Return did not dismiss the message window"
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

# e2e_close ID: closes the window as a user does, Alt+F4 to the window manager, and
# waits for the program to end; fails unless its exit status is 0.
e2e_close() {
  e2e_key "$1" alt+F4
  local status=0
  e2e_wait_exit || status=$?
  [ "$status" -eq 0 ] || e2e_fail "exit status $status after closing the window, expected 0"
}
