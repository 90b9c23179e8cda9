#!/usr/bin/env bash
# The 32-pixel icon is the SVG as its header says to draw it, byte for byte: a change to the
# SVG needs the PNG drawn again. Debian 12's rsvg-convert (librsvg 2.54.7) drew it; other
# versions may draw or compress it otherwise, so elsewhere the test is skipped.
#   icon_test.sh SVG PNG
set -euo pipefail
svg=$1 png=$2
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != bookworm ]; then
  echo "skipped: the icon was drawn by Debian 12's librsvg"
  exit 77
fi
rsvg-convert -w 32 -h 32 "$svg" | cmp - "$png" ||
  { echo "$png is not $svg as rsvg-convert draws it: draw it again as the SVG's header says"; exit 1; }
