#!/usr/bin/env bash
# What a screen reader on Linux receives: the program's accessible tree over AT-SPI, on a
# private session bus with its own accessibility bus, read by a client in Python. It finds
# the window, the fields with their amounts and the labels, asks a field for its text around
# every offset (a question that once hung the program), then reads the message window.
#   screen_reader.sh PROGRAM
# Exit status 77 (skipped) only where no session or accessibility bus can start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP: $*"
  exit 77
}

# The whole run happens on a private session bus that ends with it.
if [ -z "${E2E_PRIVATE_SESSION_BUS:-}" ]; then
  bus_error=$(dbus-run-session -- true 2>&1) || skip "no D-Bus session bus starts here: $bus_error"
  E2E_PRIVATE_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS

source "$here/harness.sh"
program=$1

e2e_start_x
export DBUS_SESSION_BUS_ADDRESS=$session_bus  # the private environment has cleared it

# The accessibility bus, as a desktop session starts it. Until the launcher holds its name,
# nothing may ask for it: the session bus would start a second launcher of its own.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
bus_call() { dbus-send --session --print-reply=literal "$@" 2>/dev/null; }
launcher_ready() {
  bus_call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
    grep -q true
}
atspi_bus_up() { bus_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix:; }
poll "$E2E_WAIT" launcher_ready ||
  skip "the AT-SPI bus launcher did not start: $(cat "$E2E_TMP/atspi.log")"
poll "$E2E_WAIT" atspi_bus_up || skip "the AT-SPI bus did not start: $(cat "$E2E_TMP/atspi.log")"

# Qt 6.4 serves AT-SPI when told to, or when the bus says a screen reader runs.
e2e_launch fi_FI.UTF-8 "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window=$(e2e_wait_window Dide-Dodiru-Raza)

# The system's own Python: it has the AT-SPI modules, another one earlier on the PATH may not.
screen_reader() {
  timeout $((E2E_WAIT * 4)) /usr/bin/python3 "$here/screen_reader.py" "$1" ||
    fail "the screen reader's check of the $1 failed"
}

e2e_type "$window" 5  # into the euro field, which has the focus at first
screen_reader window

e2e_type "$window" a
notice=$(e2e_wait_window Vaihtovakka)
screen_reader notice
e2e_key "$notice" Return
poll "$E2E_WAIT" e2e_window_gone Vaihtovakka || fail "Return did not dismiss the message window"

e2e_close "$window"
