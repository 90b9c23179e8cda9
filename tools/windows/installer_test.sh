#!/usr/bin/env bash
# The installer's round trip under Wine: a silent install puts the program, what it needs
# beside it, a Start-menu shortcut and an uninstaller in place and registers the uninstaller
# in Apps and features; the installed program shows its window; a silent uninstall leaves
# nothing of it behind.
#   installer_test.sh BUILD SETUP
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/harness.sh"
source "$here/wine.sh"
build=$1 setup=$2

wine_start_x "$build"
folder="$WINEPREFIX/drive_c/Program Files/Vaihtovakka"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vaihtovakka.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaihtovakka'
setup_wait=120  # seconds for the silent install or uninstall on a loaded machine

# registered NAME: the value NAME of the uninstaller's entry.
registered() {
  timeout "$E2E_WAIT" wine reg query "$key" /v "$1" 2>/dev/null |
    tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

timeout "$setup_wait" wine "$setup" /S || fail "the silent install failed"
for file in vaihtovakka.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$folder/$file" ] || fail "the install has no $file"
done
[ -f "$shortcut" ] || fail "the install made no Start-menu shortcut"
[ "$(registered DisplayName)" = Vaihtovakka ] || fail "Apps and features has no Vaihtovakka"
[ "$(registered UninstallString)" = '"C:\Program Files\Vaihtovakka\uninstall.exe"' ] ||
  fail "the registered uninstaller is \"$(registered UninstallString)\""

wine_launch 'C:\Program Files\Vaihtovakka\vaihtovakka.exe'
window=$(e2e_wait_window)
e2e_close "$window"

timeout "$setup_wait" wine "$folder/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller hands over to a copy of itself, which may still be at work.
nothing_left() {
  [ ! -e "$folder" ] && [ ! -e "$shortcut" ] &&
    ! timeout "$E2E_WAIT" wine reg query "$key" >/dev/null 2>&1
}
poll "$setup_wait" nothing_left ||
  fail "left after uninstalling: $(ls -A "$folder" 2>&1; ls "$shortcut" 2>&1; registered DisplayName)"
