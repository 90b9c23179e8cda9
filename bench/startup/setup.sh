# Sourced by the start-up scripts with the build folder as $1: finds the program, the bare
# window and the probe there, and starts a private Xvfb with openbox (tests/support/harness.sh).
build=$(cd "${1:-build}" && pwd)
program=$build/app/vaihtovakka
bare=$build/bench/startup/bare_window
probe=$build/bench/startup/startup_probe
for binary in "$program" "$bare" "$probe"; do
  [ -x "$binary" ] || { echo "$(basename "$0"): $binary is missing: build it first" >&2; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/harness.sh"
e2e_start_session
e2e_start_x
