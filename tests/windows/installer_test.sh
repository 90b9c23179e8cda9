#!/usr/bin/env bash
# The installer's round trip under Wine. The installer and its uninstaller ask for no
# administrator (their manifests request asInvoker); a silent install puts the program,
# what it needs beside it and an uninstaller in the user's own programs folder, a shortcut
# in the user's Start menu and the uninstaller's entry in the user's Apps and features, and
# nothing in the places shared by all users; the installed program shows its window; a
# silent uninstall leaves nothing of it behind. The uninstaller's entry names the publisher
# and the project's address. Installed with /D= into a folder of the user's that holds a
# file of the user's, the program runs from there, and the uninstall takes away only what
# the install put there. The installed folder carries the licences and notices of all it
# holds (notices_test.py).
#   installer_test.sh BUILD SETUP QT_PREFIX
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/../support/wine.sh"
e2e_start_session
build=$1 setup=$2 qt=$3
setup_wait=120  # seconds for the silent install or uninstall on a loaded machine

# requested_level PROGRAM: the execution level that PROGRAM's manifest asks Windows for.
requested_level() {
  wrestool --extract --type=24 --raw "$1" | sed -n 's/.*requestedExecutionLevel level="\([A-Za-z]*\)".*/\1/p'
}
[ "$(requested_level "$setup")" = asInvoker ] ||
  e2e_fail "the installer's manifest requests \"$(requested_level "$setup")\", expected asInvoker"

wine_start_x "$build"

# windows_path VARIABLE: the value of the prefix's environment variable VARIABLE.
windows_path() { timeout "$E2E_WAIT" wine cmd /c echo "%$1%" | tr -d '\r'; }
user_programs="$(windows_path LOCALAPPDATA)\\Programs"
installed="$user_programs\\Vaihtovakka"
folder=$(winepath -u "$installed")
shortcut="$(winepath -u "$(windows_path APPDATA)")/Microsoft/Windows/Start Menu/Programs/Vaihtovakka.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaihtovakka'
all_users_folder="$WINEPREFIX/drive_c/Program Files/Vaihtovakka"
all_users_shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vaihtovakka.lnk"
all_users_key=${key/HKCU/HKLM}

# registered NAME: the value NAME of the uninstaller's entry.
registered() {
  timeout "$E2E_WAIT" wine reg query "$key" /v "$1" 2>/dev/null |
    tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
key_exists() { timeout "$E2E_WAIT" wine reg query "$1" >/dev/null 2>&1; }

timeout "$setup_wait" wine "$setup" /S || e2e_fail "the silent install failed"
for file in vaihtovakka.exe uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
  platforms/qwindows.dll styles/qmodernwindowsstyle.dll; do
  [ -f "$folder/$file" ] || e2e_fail "the install has no $file in $installed"
done
[ "$(requested_level "$folder/uninstall.exe")" = asInvoker ] ||
  e2e_fail "the uninstaller's manifest requests \"$(requested_level "$folder/uninstall.exe")\""
[ -f "$shortcut" ] || e2e_fail "the install made no shortcut in the user's Start menu"
[ "$(registered DisplayName)" = Vaihtovakka ] || e2e_fail "the user's Apps and features has no Vaihtovakka"
[ "$(registered UninstallString)" = "\"$installed\\uninstall.exe\"" ] ||
  e2e_fail "the registered uninstaller is \"$(registered UninstallString)\""
[ "$(registered Publisher)" = Vaihtovakka-projekti ] || e2e_fail "the publisher is \"$(registered Publisher)\""
[[ "$(registered URLInfoAbout)" == https://* ]] || e2e_fail "no address: \"$(registered URLInfoAbout)\""
python3 "$here/notices_test.py" "$qt" "$here/../../LICENSE" "$folder" ||
  e2e_fail "the installed folder lacks licences or notices"
if [ -e "$all_users_folder" ] || [ -e "$all_users_shortcut" ] || key_exists "$all_users_key"; then
  e2e_fail "the install wrote to a place shared by all users"
fi

wine_launch "$installed\\vaihtovakka.exe"
window=$(e2e_wait_window)
e2e_close "$window"

timeout "$setup_wait" wine "$folder/uninstall.exe" /S || e2e_fail "the silent uninstall failed"
# The uninstaller hands over to a copy of itself, which may still be at work.
nothing_left() {
  [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && ! key_exists "$key"
}
e2e_poll "$setup_wait" nothing_left ||
  e2e_fail "left after uninstalling: $(ls -A "$folder" 2>&1; ls "$shortcut" 2>&1; registered DisplayName)"
[ -d "$(winepath -u "$user_programs")" ] || e2e_fail "the uninstall removed the user's programs folder"

# Into a folder of the user's choice, /D=, which holds a file of the user's already.
chosen="$(windows_path USERPROFILE)\\Sovellukset"
chosen_folder=$(winepath -u "$chosen")
mkdir -p "$chosen_folder"
echo "the user's own" >"$chosen_folder/muistiinpanot.txt"
timeout "$setup_wait" wine "$setup" /S "/D=$chosen" || e2e_fail "the silent install into $chosen failed"
[ -f "$chosen_folder/vaihtovakka.exe" ] || e2e_fail "/D=$chosen installed no vaihtovakka.exe there"
[ ! -e "$folder" ] || e2e_fail "/D=$chosen installed into $installed too"
[ "$(registered InstallLocation)" = "$chosen" ] || e2e_fail "registered at \"$(registered InstallLocation)\""
wine_launch "$chosen\\vaihtovakka.exe"
window=$(e2e_wait_window)
e2e_close "$window"
timeout "$setup_wait" wine "$chosen_folder/uninstall.exe" /S || e2e_fail "the silent uninstall from $chosen failed"
only_the_users_file_left() {
  [ "$(ls -A "$chosen_folder")" = muistiinpanot.txt ] && ! key_exists "$key"
}
e2e_poll "$setup_wait" only_the_users_file_left ||
  e2e_fail "the uninstall from $chosen left: $(ls -A "$chosen_folder")"
