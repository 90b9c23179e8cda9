#!/usr/bin/env bash
# Qt's own texts under Wine follow Windows' user interface language, as they follow the
# desktop's on Linux: the euro field's context menu is Qt's English, Finnish or Swedish one.
# The test works the menu through the copy item's mnemonic, which differs in each language
# and belongs to no item of the others' copy keys: "c" of "&Copy", "o" of "K&opioi", "k" of
# "&Kopiera". The prefix is BUILD/translations; a screenshot of each menu is left there.
#   translations_test.sh BUILD PROGRAM
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"
source "$here/../support/wine.sh"
e2e_start_session
build=$1 program=$2
folder=$build/translations

# The menu: a window of the program's that is not the converter window. Wine names the
# class after the program's file.
menu_open() { e2e_other_window_shown "$window" '^vaihtovakka\.exe$'; }

wine_start_x "$folder"
wine_new_prefix

# language, its copy key, the amount copied
while read -r language key amount; do
  wine_user_language "$language" || e2e_fail "no user language $language"
  wine_launch "$program"
  window=$(e2e_wait_window)
  e2e_type "$window" "$amount"
  e2e_key "$window" shift+Home
  read -r x y <<<"$(e2e_position euro_field)"
  xdotool mousemove --window "$window" "$x" "$y" click 3
  e2e_poll "$E2E_WAIT" menu_open || e2e_fail "no context menu after a right-click on the euro field"
  import -window root -crop 500x260+0+0 "$folder/menu-${language%%.*}.png" ||
    e2e_fail "cannot save a screenshot of the menu"
  xdotool key "$key"
  e2e_expect_clipboard "$amount"
  e2e_close "$window"
  wine_stop
done <<'LANGUAGES'
C.UTF-8 c 5
fi_FI.UTF-8 o 6
sv_FI.UTF-8 k 7
LANGUAGES
