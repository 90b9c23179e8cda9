#!/usr/bin/env bash
# Makes the Wine prefix BUILD/wineprefix afresh, with the regional settings and fonts the
# Windows tests expect (wine_new_prefix in wine.sh), for the tests that share it.
#   new_prefix.sh BUILD
set -euo pipefail
source "$(dirname "$0")/../support/wine.sh"
wine_environment "$1"
wine_new_prefix
