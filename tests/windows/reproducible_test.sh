#!/usr/bin/env bash
# Builds the program, its deployed folder, the portable zip and the installer a second time
# in BUILD/again, a folder at another place and depth, and checks that each FILE of BUILD
# (the program, the deployed program, the zip and the installer) is the same, byte for
# byte, as its namesake there.
#   reproducible_test.sh QT BUILD FILE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
qt=$1 build=$2
shift 2
again=$build/again

# The second build compiles everything itself: a compiler cache would hand it the first
# build's objects.
export CCACHE_DISABLE=1
rm -rf "$again"
"$qt/bin/qt-cmake" -S "$root" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64-x86_64.cmake"
cmake --build "$again" -j "$(nproc)" --target zip installer

status=0
for first in "$@"; do
  file=${first#"$build/"}
  second=$again/$file
  if cmp "$first" "$second"; then
    echo "same: $(sha256sum "$first" | cut -d' ' -f1)  $file"
  else
    echo "FAIL: $file differs between $build and $again" >&2
    status=1
  fi
done
exit "$status"
