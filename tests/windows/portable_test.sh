#!/usr/bin/env bash
# The portable zip under Wine: it holds one folder, Vaihtovakka, the same as the installer's
# deployed folder; unpacked in a fresh prefix, its program runs on what that folder holds
# alone, converts 5 euro to 29,73 markka with the decimal comma of the prefix's regional
# settings, and ends with status 0 when its window is closed. The prefix is BUILD/portable.
#   portable_test.sh BUILD ZIP DEPLOYED
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/../support/wine.sh"
e2e_start_session
build=$1 zip=$2 deployed=$3

wine_start_x "$build/portable"
wine_new_prefix

unpacked=$WINEPREFIX/drive_c/portable
mkdir "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || e2e_fail "cannot unpack $zip"
[ "$(ls -A "$unpacked")" = Vaihtovakka ] || e2e_fail "the zip holds $(ls -A "$unpacked"), expected one folder Vaihtovakka"
diff -r "$deployed" "$unpacked/Vaihtovakka" >&2 || e2e_fail "the zip's folder differs from the deployed one"

wine_launch 'C:\portable\Vaihtovakka\vaihtovakka.exe'
window=$(e2e_wait_window)
e2e_type "$window" 5
e2e_click_on "$window" markka_field 2
e2e_expect_clipboard 29,73
e2e_close "$window"
