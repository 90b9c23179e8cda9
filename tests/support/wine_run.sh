#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with the prefix FOLDER/wineprefix, made
# quietly the first time; CTest runs the Windows build's unit tests through it. LIBRARIES
# lists the folders of the libraries the program needs, the compiler's runtime, separated by
# colons as in PATH: the build names them where it deploys them.
#   wine_run.sh FOLDER LIBRARIES PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine.sh"
wine_environment "$1"
[ -d "$WINEPREFIX" ] || timeout 180 wineboot --init >/dev/null 2>&1
# Wine's drive Z: is the Unix root.
libraries=Z:${2//:/;Z:}
export WINEPATH=${libraries//\//\\}
shift 2
exec wine "$@"
