#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with the prefix FOLDER/wineprefix, made
# quietly the first time; CTest runs the Windows build's unit tests through it.
#   wine_run.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine.sh"
wine_environment "$1"
[ -d "$WINEPREFIX" ] || timeout 180 wineboot --init >/dev/null 2>&1
shift
exec wine "$@"
