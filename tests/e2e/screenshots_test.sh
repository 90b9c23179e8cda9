#!/usr/bin/env bash
# The README's pictures are what tools/screenshots.sh makes of the program: it makes each
# committed picture of the kind asked for and no other, at the committed one's size, and, on
# the Debian release that made the committed ones (other releases render fonts differently),
# with the same pixels. The Linux pictures are made of PROGRAM; the Windows one, of ZIP's
# program, with --windows (tools/windows/test.sh runs that).
#   screenshots_test.sh PROGRAM
#   screenshots_test.sh --windows ZIP
source "$(dirname "$0")/../support/harness.sh"
e2e_start_session
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/tools/screenshots.sh committed=$root/docs/screenshots made=$E2E_TMP/made

if [ "$1" = --windows ]; then
  "$script" --windows "$made" "$2" || e2e_fail "tools/screenshots.sh --windows failed"
  kind=windows release=$("$script" --release --windows)
else
  "$script" "$made" "$1" || e2e_fail "tools/screenshots.sh failed"
  kind=linux release=$("$script" --release)
fi

compare_pixels=yes
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != "$release" ]; then
  compare_pixels=
  echo "pixels not compared: the committed $kind pictures are Debian $release's"
fi

for picture in "$made"/*.png; do
  [ -f "$committed/$(basename "$picture")" ] || e2e_fail "$(basename "$picture") is made but not committed"
done
for picture in "$committed/$kind"*.png; do
  name=$(basename "$picture")
  [ -f "$made/$name" ] || e2e_fail "$name was not made"
  size=$(identify -format %wx%h "$picture")
  made_size=$(identify -format %wx%h "$made/$name")
  [ "$made_size" = "$size" ] || e2e_fail "$name is $made_size, the committed one $size"
  [ -n "$compare_pixels" ] || continue
  differing=$(e2e_differing_pixels "$picture" "$made/$name")
  [ "$differing" = 0 ] || e2e_fail "$name differs from the committed one in $differing pixels;" \
    "where the window changed on purpose, tools/screenshots.sh updates the committed pictures"
done
