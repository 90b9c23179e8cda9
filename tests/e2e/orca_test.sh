#!/usr/bin/env bash
# Orca itself reads the program. It announces the window as a frame and the euro field;
# after Home and Ctrl+Right it asks the field for the word at the caret and says it, the
# amount's end; and the program, having answered, goes on converting. Orca's debug log
# records what it says, so no speech synthesizer is needed.
#   orca_test.sh PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/atspi.sh"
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

# orca_log_after REGEX: the log from the first line matching the extended REGEX on.
orca_log_after() { sed -En "/$1/,\$p" "$E2E_TMP/orca.log" 2>/dev/null; }

# orca_expect_saying WORDS [AFTER]: waits until Orca says exactly WORDS, after a log line
# matching AFTER when given. The words count, not the punctuation between and after them:
# Orca 43 says "Dide-Dodiru-Raza frame." where Orca 48 says "Dide-Dodiru-Raza frame".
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
  orca_log_after "${2:-.}" | without_punctuation |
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

e2e_type "$window" 5
e2e_key "$window" Home
# Orca tells a word move from a character move by the modifiers held when the caret moves:
# Ctrl stays down until Orca has taken the move as one by word. Its debug log is the only
# place that says so, in words of its own: Orca 43's first, then Orca 48's and 51's.
word_move='Presenting result of word nav|text-caret-moved .*NAVIGATION_BY_WORD'
xdotool keydown Control_L key Right
e2e_wait_on "$orca" grep -Eq "$word_move" "$E2E_TMP/orca.log" ||
  e2e_fail "Orca did not take Ctrl+Right as a move by word." "$(orca_ended)"
xdotool keyup Control_L
orca_expect_saying 5 "$word_move"

e2e_type "$window" 6  # at the end: 56 euros
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 332,96

e2e_close "$window"
