#!/usr/bin/env bash
# The program under Wine, driven through X as a user does, once as Windows 11 and once as
# Windows 10: its window appears; 5 euro gives 29,73 markka with the decimal comma of the
# prefix's regional settings; a double-click copies the field to the clipboard; a letter
# brings the message window; a click on the hint line shows the information message;
# closing the window ends the program with status 0. The window looks the same, pixel for
# pixel, on both versions: Qt's own style for Windows 11 does not fit its layout. Leaves a
# screenshot of the window for each version in BUILD.
#   gui_test.sh BUILD PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/../support/wine.sh"
e2e_start_session
build=$1 program=$2

wine_start_x "$build"
# Windows 10 last: the tests after this one share its prefix.
for version in win11 win10; do
  wine_windows_version "$version"
  wine_launch "$program"
  window=$(e2e_wait_window)

  e2e_type "$window" 5
  e2e_click_on "$window" markka_field 2
  e2e_expect_clipboard 29,73
  e2e_screenshot "$window" "$build/vaihtovakka-wine-$version.png"

  e2e_type "$window" a
  e2e_dismiss_message

  e2e_click_on "$window" hint_line
  e2e_dismiss_message

  e2e_close "$window"
done

differing=$(e2e_differing_pixels "$build/vaihtovakka-wine-win11.png" "$build/vaihtovakka-wine-win10.png")
[ "$differing" = 0 ] || e2e_fail "the window differs between Windows 11 and Windows 10 in $differing pixels"
