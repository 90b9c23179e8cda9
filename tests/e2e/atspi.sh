# Shared by the screen-reader scripts; source it, before or after the harness, which it
# brings along. It gives e2e_start_atspi, which ends the script as skipped (status 77) where
# no session or accessibility bus can start, and only there.

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"

# Starts a private session bus and the accessibility bus on it, as a desktop session does;
# after e2e_start_x, whose private environment clears the bus's address. Until the launcher
# holds its name nothing may ask for it: the session bus would start a second launcher of
# its own. It takes the name once the bus it started runs, and ends where that bus cannot
# start, so the wait is for one or the other.
e2e_start_atspi() {
  e2e_start_session_bus
  local launcher=/usr/libexec/at-spi-bus-launcher log=$E2E_TMP/atspi.log pid
  [ -x "$launcher" ] || e2e_fail "no $launcher: tools/install_deps.sh installs at-spi2-core"
  "$launcher" --launch-immediately >"$log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  e2e_bus_wait "$pid" "$log" "the AT-SPI bus" e2e_atspi_launcher_ready
  e2e_bus_wait "$pid" "$log" "the AT-SPI bus" e2e_atspi_bus_up
}

# A session bus of the script's own, which ends with it, as dbus-run-session would give.
e2e_start_session_bus() {
  local address=$E2E_TMP/session-bus log=$E2E_TMP/session-bus.err pid
  dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null 2>"$log" &
  pid=$!
  E2E_PIDS+=("$pid")
  e2e_bus_wait "$pid" "$log" "the D-Bus session bus" test -s "$address"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

# e2e_bus_wait PID LOG BUS COMMAND...: waits until COMMAND succeeds while the process PID,
# which starts BUS and writes LOG, runs. Skips the script once PID has ended without that,
# since BUS cannot start here; fails if PID neither did it nor ended.
e2e_bus_wait() {
  local pid=$1 log=$2 bus=$3
  shift 3
  e2e_wait_on "$pid" "$@" && return
  e2e_gone "$pid" && e2e_skip "$bus did not start: $(cat "$log")"
  e2e_fail "$bus neither started nor ended: $(cat "$log")"
}

e2e_bus_call() { dbus-send --session --print-reply=literal "$@" 2>/dev/null; }

e2e_atspi_launcher_ready() {
  e2e_bus_call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
    grep true >/dev/null
}

e2e_atspi_bus_up() {
  e2e_bus_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep unix: >/dev/null
}
