#!/usr/bin/env bash
# At 96 dpi the window looks the same, pixel for pixel, whichever family the desktop prefers
# for sans-serif: the window font's stand-in is asked for by name. Each fontconfig
# configuration given gets its own start; the window is compared with the information
# message open, so that it is inactive and shows no blinking caret.
#   default_font_test.sh PROGRAM SCREENSHOT_DIR FONTCONFIG_FILE...
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
program=$1 shots=$2
shift 2

e2e_start_x
first=
for configuration in "$@"; do
  shot="$shots/e2e_default_font_$(basename "$configuration" .conf).png"
  e2e_launch fi_FI.UTF-8 "$program" FONTCONFIG_FILE="$configuration"
  window=$(e2e_wait_window)
  e2e_wait_active "$window"
  e2e_click_on "$window" hint_line
  e2e_wait_message >/dev/null
  e2e_poll "$E2E_WAIT" e2e_painted "$window" || e2e_fail "window $window was never painted"
  import -window "$window" "$shot" || e2e_fail "cannot save a screenshot of window $window"
  e2e_dismiss_message
  e2e_close "$window"

  if [ -z "$first" ]; then
    first=$shot
  else
    differing=$(e2e_differing_pixels "$first" "$shot")
    [ "$differing" -eq 0 ] ||
      e2e_fail "$(basename "$shot") differs from $(basename "$first") in $differing pixels"
  fi
done
