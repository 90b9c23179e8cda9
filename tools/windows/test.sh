#!/usr/bin/env bash
# Builds the program, its unit tests, its installer and its portable zip for 64-bit Windows
# against the cached Qt (build_qt.sh makes that Qt first when it is missing), and runs
# their tests with CTest, all labelled windows: the core's unit tests under Wine, the
# program driven through X, its launch requests, the installer's round trip, the portable
# zip, Qt's texts in the user's language, the README's picture and a second build's bytes.
# Build tree: build-windows/ beside the sources.
# All of it takes Debian 13's MinGW-w64, Qt and Wine: on another release it runs in a fresh
# Debian 13 chroot, where the tree keeps its path.
#   tools/windows/test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-windows

if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ]; then
  exec "$root/tools/debian_chroot.sh" trixie "$root" tools/windows/test.sh
fi

# build_qt.sh installs every package this run needs before it looks for the Qt.
qt=$("$here/build_qt.sh" | tail -n1)

# Qt's own wrapper finds Qt; the toolchain file restricts every other search to MinGW's root.
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake"
cmake --build "$build" -j "$(nproc)" --target all installer zip
# One at a time: most of them drive one X server's worth of Wine.
ctest --test-dir "$build" --output-on-failure
echo "Windows tests passed; installer: $(echo "$build"/vaihtovakka-*-setup.exe);" \
  "portable zip: $(echo "$build"/vaihtovakka-*-win64.zip)"
