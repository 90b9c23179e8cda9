#!/usr/bin/env bash
# Makes the README's pictures from the real programs, under Xvfb and openbox in a Finnish
# locale: the window after 500 is typed into the euro field (linux.png), the same under
# qt6ct's dark colour scheme (linux-dark.png), the message window that a letter in the euro
# field brings up (linux-message.png) and, from the portable zip under Wine, the Windows
# program after the same 500 (windows.png). Each picture is the window with its frame at 1x,
# optimised losslessly. The same programs give the same pixels: the fonts, the window
# manager's theme, the pointer's place and the caret are fixed. Fonts render differently on
# other Debian releases, so the committed pictures come from one each: the Linux ones from
# RELEASE, the Windows one from WINDOWS_RELEASE, where the Windows program is built.
#   tools/screenshots.sh                      the committed pictures, in docs/screenshots/: on
#                                             RELEASE from build/, and from build-windows/'s
#                                             zip in a chroot of WINDOWS_RELEASE
#   tools/screenshots.sh FOLDER PROGRAM       PROGRAM's Linux pictures
#   tools/screenshots.sh --windows FOLDER ZIP the Windows picture of ZIP's program
#   tools/screenshots.sh --release [--windows] prints RELEASE, or WINDOWS_RELEASE
#   tools/screenshots.sh --web FOLDER SITE    the web page's pictures (web-phone.png,
#                                             web-desktop.png) of the built SITE, from
#                                             headless Chromium, in Debian 13
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --web ]; then
  [ $# -eq 3 ] || { echo "usage: tools/screenshots.sh --web FOLDER SITE" >&2; exit 2; }
  exec node "$here/web/screenshots.mjs" "$3" "$2"
fi
source "$here/../tests/support/harness.sh"
source "$here/../tests/support/wine.sh"
e2e_start_session

RELEASE=bookworm
WINDOWS_RELEASE=trixie
SIZE_LIMIT=50000 # bytes, each picture

program= zip=
case "${1:-}" in
  --release)
    if [ "${2:-}" = --windows ]; then echo "$WINDOWS_RELEASE"; else echo "$RELEASE"; fi
    exit 0
    ;;
  --windows)
    [ $# -eq 3 ] || e2e_fail "usage: tools/screenshots.sh --windows FOLDER ZIP"
    folder=$2 zip=$(realpath "$3")
    ;;
  '')
    [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = "$RELEASE" ] ||
      e2e_fail "the committed pictures are Debian $RELEASE's; give a folder to make them here"
    root=$(dirname "$here")
    folder=$root/docs/screenshots program=$root/build/app/vaihtovakka
    shopt -s nullglob
    zips=("$root"/build-windows/vaihtovakka-*-win64.zip)
    shopt -u nullglob
    [ ${#zips[@]} -le 1 ] || e2e_fail "several zips in build-windows/; remove the old ones"
    zip=${zips[0]:-}
    ;;
  *)
    [ $# -eq 2 ] || e2e_fail "usage: tools/screenshots.sh [FOLDER PROGRAM]"
    folder=$1 program=$2
    ;;
esac
[ -z "$program" ] || [ -x "$program" ] || e2e_fail "no program $program: build it first (cmake --build build)"
mkdir -p "$folder"

# save WINDOW NAME: the window with its frame as FOLDER/NAME.png, once it has been painted and
# has stayed the same for half a second: by then the program has drawn whatever the last
# input asked for, and the window manager the frame's active state.
save() {
  local window=$1 file=$folder/$2.png changed deadline=$((SECONDS + E2E_WAIT))
  e2e_poll "$E2E_WAIT" e2e_painted "$window" || e2e_fail "window $window was never painted"
  import -window "$window" -frame "ppm:$E2E_TMP/shot.ppm"
  changed=${EPOCHREALTIME/./}
  while ((${EPOCHREALTIME/./} - changed < 500000)); do
    ((SECONDS < deadline)) || e2e_fail "window $window kept changing for ${E2E_WAIT}s"
    import -window "$window" -frame "ppm:$E2E_TMP/again.ppm"
    cmp -s "$E2E_TMP/shot.ppm" "$E2E_TMP/again.ppm" && continue
    mv "$E2E_TMP/again.ppm" "$E2E_TMP/shot.ppm"
    changed=${EPOCHREALTIME/./}
  done
  convert "$E2E_TMP/shot.ppm" "png:$file"
  optipng -quiet -strip all "$file"
  local bytes
  bytes=$(stat -c %s "$file")
  ((bytes < SIZE_LIMIT)) || e2e_fail "$file has $bytes bytes, more than $SIZE_LIMIT"
  echo "$file: $(identify -format '%wx%h' "$file"), $bytes bytes"
}

# converted WINDOW NAME: types 500 into the euro field, saves the window and checks that the
# markka field shows 2972,87 (a double-click copies it).
converted() {
  e2e_type "$1" 500
  save "$1" "$2"
  e2e_click_on "$1" markka_field 2
  e2e_expect_clipboard 2972,87
  e2e_close "$1"
}

# The window manager's look, whatever the machine's own configuration: its default theme
# and title font, and Alt+F4 to close a window.
cat >"$E2E_TMP/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <font place="ActiveWindow"><name>sans</name><size>8</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>sans</name><size>8</size><weight>bold</weight></font>
  </theme>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
XML
# The fonts of every program here, the window manager's too.
export FONTCONFIG_FILE=$here/../tests/support/fontconfig/screenshots.conf
e2e_start_x --config-file "$E2E_TMP/openbox.xml"
# Away from every window, so that nothing shows a hover.
xdotool mousemove 1279 799

linux_pictures() {
  # qt6ct with the Fusion style draws the window as Qt does without it; it is there to stop
  # the caret's blink.
  e2e_qt6ct
  e2e_launch fi_FI.UTF-8 "$program" QT_QPA_PLATFORMTHEME=qt6ct
  window=$(e2e_wait_window)
  converted "$window" linux

  e2e_qt6ct /usr/share/qt6ct/colors/darker.conf
  e2e_launch fi_FI.UTF-8 "$program" QT_QPA_PLATFORMTHEME=qt6ct
  window=$(e2e_wait_window)
  converted "$window" linux-dark

  # Without qt6ct, which would give the message another font; the message has no caret.
  e2e_launch fi_FI.UTF-8 "$program"
  window=$(e2e_wait_window)
  e2e_type "$window" a
  message=$(e2e_wait_message)
  e2e_wait_active "$message"
  save "$message" linux-message
  e2e_dismiss_message
  e2e_close "$window"
}

windows_picture() {
  # The portable zip unpacked in a fresh prefix, as tests/windows/portable_test.sh runs it, with a caret
  # that does not blink.
  wine_environment "$E2E_TMP"
  trap 'wine_stop; e2e_cleanup' EXIT
  wine_new_prefix
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null
  wine_stop
  mkdir "$WINEPREFIX/drive_c/portable"
  (cd "$WINEPREFIX/drive_c/portable" && cmake -E tar xf "$(realpath "$zip")") || e2e_fail "cannot unpack $zip"
  wine_launch 'C:\portable\Vaihtovakka\vaihtovakka.exe'
  window=$(e2e_wait_window)
  converted "$window" windows
}

[ -z "$program" ] || linux_pictures
if [ -n "$program" ] && [ -n "$zip" ]; then
  # The committed pictures: the Windows one where the Windows program is built and tested.
  "$root/tools/debian_chroot.sh" "$WINDOWS_RELEASE" "$root" bash -c \
    "tools/install_deps.sh main && tools/windows/install_deps.sh &&
     tools/screenshots.sh --windows docs/screenshots '${zip#"$root/"}'"
elif [ -n "$zip" ]; then
  windows_picture
elif [ -n "${root:-}" ]; then
  echo "windows.png skipped: no Windows build (tools/windows/test.sh makes build-windows/vaihtovakka-*-win64.zip)"
fi
