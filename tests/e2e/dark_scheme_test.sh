#!/usr/bin/env bash
# Under qt6ct's dark colour scheme "darker" the amounts stay readable: read from the screen,
# each field's text reaches a contrast ratio of 4.5:1 against the field's background.
#   dark_scheme_test.sh PROGRAM SCREENSHOT
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 shot=$2

scheme=/usr/share/qt6ct/colors/darker.conf
[ -r "$scheme" ] || e2e_fail "qt6ct's colour scheme $scheme is missing"

# field_colours FIELD: the colours inside the frame of FIELD (a place of the harness), in a
# box around the place where the tests click it, "<pixels> <red> <green> <blue>" per line,
# most pixels first.
field_colours() {
  local x y
  read -r x y <<<"$(e2e_position "$1")"
  convert "$shot" -crop "100x13+$((x - 45))+$((y - 7))" +repage -depth 8 \
    -format %c histogram:info:- |
    sed -E 's/^ *([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4/' | sort -rn
}

# contrast FIELD: prints the field's ratio of its text (the colour on the most pixels after
# the background's: anti-aliased edges mix, each mixture on a few pixels) to its background.
# Fails unless the background is dark, as the scheme makes it, and the ratio is 4.5 or more.
contrast() {
  field_colours "$1" | awk -v name="$1" '
    function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    function luminance(r, g, b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b) }
    NR == 1 { background = luminance($2, $3, $4); bg = sprintf("#%02x%02x%02x", $2, $3, $4) }
    NR == 2 { text = luminance($2, $3, $4); fg = sprintf("#%02x%02x%02x", $2, $3, $4) }
    END {
      if (NR < 2) { print name ": no text found"; exit 1 }
      ratio = (text > background ? (text + 0.05) / (background + 0.05) : (background + 0.05) / (text + 0.05))
      printf "%s: %s on %s, %.2f:1\n", name, fg, bg, ratio
      if (background >= 0.18) { print name ": the background is not dark"; exit 1 }
      if (ratio < 4.5) exit 1
    }'
}

e2e_start_x
e2e_qt6ct "$scheme"
e2e_launch fi_FI.UTF-8 "$program" QT_QPA_PLATFORMTHEME=qt6ct
window=$(e2e_wait_window)

# Several digits in both fields, so that the text covers more pixels than the caret.
e2e_type "$window" 1000
e2e_poll "$E2E_WAIT" e2e_painted "$window" || e2e_fail "window $window was never painted"
import -window "$window" "$shot" || e2e_fail "cannot save a screenshot of window $window"
contrast markka_field || e2e_fail "the markka amount is not readable"
contrast euro_field || e2e_fail "the euro amount is not readable"

e2e_close "$window"
