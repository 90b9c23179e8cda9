#!/usr/bin/env bash
# The README's pictures are what tools/screenshots.sh makes of the program: it makes each
# committed Linux picture and no other, at the committed one's size, and, on the Debian
# release that made the committed ones (other releases render fonts differently), with the
# same pixels. The Windows picture needs the Windows build and is not made here.
#   screenshots_test.sh PROGRAM
source "$(dirname "$0")/../support/harness.sh"
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/tools/screenshots.sh committed=$root/docs/screenshots made=$E2E_TMP/made

"$script" "$made" "$program" || fail "tools/screenshots.sh failed"

release=$("$script" --release) compare_pixels=yes
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != "$release" ]; then
  compare_pixels=
  echo "pixels not compared: the committed pictures are Debian $release's"
fi

for picture in "$made"/*.png; do
  [ -f "$committed/$(basename "$picture")" ] || fail "$(basename "$picture") is made but not committed"
done
for picture in "$committed"/linux*.png; do
  name=$(basename "$picture")
  [ -f "$made/$name" ] || fail "$name was not made"
  size=$(identify -format %wx%h "$picture")
  made_size=$(identify -format %wx%h "$made/$name")
  [ "$made_size" = "$size" ] || fail "$name is $made_size, the committed one $size"
  [ -n "$compare_pixels" ] || continue
  differing=$(compare -metric AE "$picture" "$made/$name" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$name differs from the committed one in $differing pixels;" \
    "where the window changed on purpose, tools/screenshots.sh updates the committed pictures"
done
