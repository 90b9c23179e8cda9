# What a script needs to fail, skip and wait with bounded polls, and nothing else: sourcing
# it only defines functions. harness.sh brings it along; a script that starts no session
# sources it alone.

# e2e_skip REASON: ends the script as skipped (CTest's SKIP_RETURN_CODE 77).
e2e_skip() {
  echo "SKIP: $*"
  exit 77
}

# e2e_fail REASON...: ends the script as failed, with the program's stderr where a session
# started the program.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -s "${E2E_TMP:-}/app.err" ]; then
    echo "--- program stderr" >&2
    cat "$E2E_TMP/app.err" >&2
  fi
  exit 1
}

# e2e_poll SECONDS COMMAND...: runs COMMAND until it succeeds; returns 1 once SECONDS have passed.
e2e_poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# e2e_gone PID: the process has ended (bash reaps its children as they end).
e2e_gone() { ! kill -0 "$1" 2>/dev/null; }
