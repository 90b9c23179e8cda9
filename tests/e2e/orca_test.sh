#!/usr/bin/env bash
# Orca itself reads the program. It announces the window as a frame and the euro field;
# after Home and Ctrl+Right it asks the field for the word at the caret and says it, the
# amount's end; and the program, having answered, goes on converting. Orca's debug log
# records what it says, so no speech synthesizer is needed.
#   orca_test.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/atspi.sh"
e2e_start_session
program=$1

e2e_start_x
e2e_start_atspi
# Orca runs once per user: it ends at once while another Orca of the user runs, such as an
# earlier run's, still ending, or a neighbouring test run's. So it starts once no other runs
# (it asks pgrep, as Orca does), and the test ends it and waits for it as for every process
# it started.
orca_alone() { ! pgrep -u "$UID" -x orca >/dev/null; }
e2e_poll "$(e2e_time_left)" orca_alone ||
  e2e_fail "another Orca of this user kept running: $(pgrep -a -u "$UID" -x orca)"
# Orca writes its debug log as it goes only to a terminal: script gives it one and keeps
# what it shows in the log file.
script --quiet --flush --command "exec orca --debug-file /dev/stdout" "$E2E_TMP/orca.log" \
  >/dev/null 2>"$E2E_TMP/script.err" </dev/null &
orca=$!  # script, which ends with Orca
E2E_PIDS+=("$orca")
if orca_itself=$(e2e_wait_on "$orca" pgrep -P "$orca" -x orca); then
  E2E_PIDS+=("$orca_itself")
fi

# A mark in Orca's log is a line's number: what Orca logged after it came after the mark.
orca_log_lines() { wc -l <"$E2E_TMP/orca.log"; }
orca_log_since() { tail -n "+$(($1 + 1))" "$E2E_TMP/orca.log" 2>/dev/null; }
# orca_line_after MARK REGEX: the number of the first line after MARK that matches the
# extended REGEX; fails while there is none.
orca_line_after() {
  regex=$2 awk -v mark="$1" 'NR > mark && $0 ~ ENVIRON["regex"] { print NR; found = 1; exit }
                            END { exit !found }' "$E2E_TMP/orca.log" 2>/dev/null
}

# orca_expect_saying WORDS [MARK]: waits until Orca says exactly WORDS, after the log line
# MARK when given. The words count, not the punctuation between and after them: Orca 43
# says "Dide-Dodiru-Raza frame." where Orca 48 says "Dide-Dodiru-Raza frame".
# Orca, a Python program, starts and answers as fast as a busy machine lets it: the wait
# lasts while it runs.
orca_expect_saying() {
  e2e_wait_on "$orca" orca_said "$@" ||
    e2e_fail "Orca did not say \"$1\"; it said: $(grep "SPEECH OUTPUT" "$E2E_TMP/orca.log" | tail -5)" \
      "$(orca_ended)" "$(cat "$E2E_TMP/script.err")"
}
# What Orca showed last, once it has ended.
orca_ended() {
  e2e_gone "$orca" || return 0
  echo "Orca ended, showing last: $(tail -n 3 "$E2E_TMP/orca.log")"
}
orca_said() {
  orca_log_since "${2:-0}" | without_punctuation |
    grep -F "SPEECH OUTPUT '$(without_punctuation <<<"$1")'" >/dev/null
}
without_punctuation() { tr -d '.,;:!?'; }

orca_expect_saying "Screen reader on"
e2e_launch fi_FI.UTF-8 "$program" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window=$(e2e_wait_window)
# Orca 43 and 48 say the window's role after its name; Orca 51 leaves it out when it goes
# on to the focused field inside.
frame=" frame"
dpkg --compare-versions "$(dpkg-query --showformat='${Version}' --show orca)" ge 51 && frame=
orca_expect_saying "$E2E_TITLE$frame"
orca_expect_saying "euro text"

# Orca takes keys as they come but the program's caret moves from a queue, and tells why
# the caret moved by the last key it has seen by then. So each key waits until Orca has
# taken the caret move of the key before, or Orca presents that move as this key's.
# orca_caret_moved_by OFFSET COMMAND...: runs COMMAND, which presses a key in the euro
# field, and waits until Orca has taken the caret's move to OFFSET. Orca 43 logs the field
# and offsets as "[text | euro] (1,0,0)", Orca 48 and 51 as "[text: 'euro'] ... (1, 0, 0)".
orca_caret_moved_by() {
  local offset=$1 mark
  shift
  mark=$(orca_log_lines)
  "$@"
  e2e_wait_on "$orca" orca_line_after "$mark" \
    "Dequeued object:text-caret-moved .*euro.*\\($offset, ?0, ?0\\)" >/dev/null ||
    e2e_fail "Orca did not take the caret's move to $offset in the euro field." "$(orca_ended)"
}
orca_caret_moved_by 1 e2e_type "$window" 5
orca_caret_moved_by 0 e2e_key "$window" Home
# Orca tells a word move from a character move by the modifiers held when it takes the
# caret's move: Ctrl stays down until Orca has taken it as one by word. Its debug log is
# the only place that says so, in words of its own: Orca 43's first, then Orca 48's and 51's.
word_move='Presenting result of word nav|text-caret-moved .*NAVIGATION_BY_WORD'
mark=$(orca_log_lines)
xdotool keydown Control_L key Right
word_moved=$(e2e_wait_on "$orca" orca_line_after "$mark" "$word_move") ||
  e2e_fail "Orca did not take Ctrl+Right as a move by word." "$(orca_ended)"
xdotool keyup Control_L
orca_expect_saying 5 "$word_moved"

e2e_type "$window" 6  # at the end: 56 euros
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 332,96

e2e_close "$window"
