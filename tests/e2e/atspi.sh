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
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || e2e_fail "no $launcher: tools/install-deps.sh installs at-spi2-core"
  "$launcher" --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
  E2E_ATSPI_LAUNCHER=$!
  E2E_PIDS+=("$E2E_ATSPI_LAUNCHER")
  e2e_atspi_wait e2e_atspi_launcher_ready
  e2e_atspi_wait e2e_atspi_bus_up
}

# e2e_atspi_wait COMMAND...: waits until COMMAND succeeds; skips the script once the launcher
# has ended without that.
e2e_atspi_wait() {
  e2e_wait_on "$E2E_ATSPI_LAUNCHER" "$@" && return
  e2e_gone "$E2E_ATSPI_LAUNCHER" &&
    e2e_skip "the AT-SPI bus did not start: $(cat "$E2E_TMP/atspi.log")"
  e2e_fail "the AT-SPI bus launcher neither started the bus nor ended: $(cat "$E2E_TMP/atspi.log")"
}

# A session bus of the script's own, which ends with it, as dbus-run-session would give.
e2e_start_session_bus() {
  local address=$E2E_TMP/session-bus daemon
  dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null \
    2>"$E2E_TMP/session-bus.err" &
  daemon=$!
  E2E_PIDS+=("$daemon")
  if ! e2e_wait_on "$daemon" test -s "$address"; then
    e2e_gone "$daemon" &&
      e2e_skip "no D-Bus session bus starts here: $(cat "$E2E_TMP/session-bus.err")"
    e2e_fail "the session bus neither started nor ended: $(cat "$E2E_TMP/session-bus.err")"
  fi
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

e2e_bus_call() { dbus-send --session --print-reply=literal "$@" 2>/dev/null; }

e2e_atspi_launcher_ready() {
  e2e_bus_call --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus |
    grep true >/dev/null
}

e2e_atspi_bus_up() {
  e2e_bus_call --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep unix: >/dev/null
}
