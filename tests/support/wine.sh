# Shared by the Windows test scripts, the pictures' script and the Windows start-up
# benchmark; source it. Wine runs with the private prefix $WINE_BUILD/wineprefix, quietly,
# without the Mono and Gecko prompts and without writing menu entries into the host's
# desktop.

# wine_environment BUILD: sets up the environment for Wine on BUILD's prefix, making BUILD
# if it is missing. The user locale stays the same in every run: Wine resets the regional
# settings when it changes. A program finds its libraries beside it, as on Windows, and
# not through a WINEPATH of the caller's.
wine_environment() {
  mkdir -p "$1"
  WINE_BUILD=$(cd "$1" && pwd)  # Wine takes only an absolute prefix
  export WINEPREFIX="$WINE_BUILD/wineprefix" WINEARCH=win64 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
  unset WINEPATH
}

# wine_new_prefix: makes the prefix afresh with the regional settings' decimal comma and
# fonts for the program's "MS Sans Serif" (Wine's own) and "Arial".
wine_new_prefix() {
  rm -rf "$WINEPREFIX"
  timeout 180 wineboot --init
  cat >"$WINE_BUILD/wine-settings.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Control Panel\International]
"sDecimal"=","

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
REG
  timeout 60 wine regedit /S "$WINE_BUILD/wine-settings.reg"
  wine_stop
}

# wine_windows_version VERSION: the Windows version the prefix reports to its programs,
# such as win10 or win11.
wine_windows_version() {
  timeout 60 wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null
}

# wine_user_language LOCALE: the user's language that Wine gives its programs, such as
# fi_FI.UTF-8 or C.UTF-8, taken from LC_MESSAGES. Other locales than C's are compiled into
# WINE_BUILD/locales; the machine's own stay as they are.
wine_user_language() {
  unset LC_ALL
  export LANG=C.UTF-8 LC_MESSAGES=$1 LOCPATH=$WINE_BUILD/locales
  [ "${1%%.*}" = C ] || [ -d "$LOCPATH/$1" ] || {
    mkdir -p "$LOCPATH"
    localedef --inputfile="${1%%.*}" --charmap=UTF-8 "$LOCPATH/$1" ||
      { echo "cannot compile the locale $1" >&2; return 1; }
  }
}

# wine_stop: ends every process of the prefix, and its server.
wine_stop() { timeout 30 wineserver -k 2>/dev/null || true; }

# The functions below drive the program through X with the end-to-end harness
# (tests/support/harness.sh), sourced before or after this file.

# Wine's windows carry the process id of Wine's own loader, so they are found by name. The
# X server is private: only the program's windows are there.
wine_find_window() {
  local ids
  ids=$(xdotool search --all --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  head -n1 <<<"$ids"
}

# wine_start_x BUILD: a private X server with a window manager, and Wine set up for BUILD's
# prefix; ends Wine before the X server when the script exits.
wine_start_x() {
  e2e_start_x
  wine_environment "$1"
  trap 'wine_stop; e2e_cleanup' EXIT
}

# wine_launch PROGRAM [SHOW]: starts the Windows PROGRAM (a Unix or a Windows path) under
# Wine as the harness's program under test; Wine's exit status is the program's. SHOW, /max
# or /min, is the launch request a shortcut set to "Maximized" or "Minimized" passes; PROGRAM
# is a Unix path then, and start waits for it.
wine_launch() {
  local command=("$1")
  [ $# -lt 2 ] || command=(start /wait "$2" /unix "$1")
  e2e_start_program wine_find_window wine "${command[@]}"
}
