#!/usr/bin/env bash
# Builds the program, its unit tests, its installer and its portable zip for 64-bit Windows
# against the cached Qt (build-qt.sh makes that Qt first when it is missing), and tests them
# under Wine with a private prefix made afresh in the build tree: the core's unit tests, the
# program driven through X, its launch requests, the installer's round trip, the portable
# zip and Qt's texts in the user's language; then builds them again elsewhere and compares
# the bytes. Build tree: build-windows/ beside the sources.
# All of it takes Debian 13's MinGW-w64, Qt and Wine: on another release it runs in a fresh
# Debian 13 chroot, where the tree keeps its path.
#   tools/windows/test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-windows

if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ]; then
  exec "$root/tools/debian-chroot.sh" trixie "$root" tools/windows/test.sh
fi

# build-qt.sh installs every package this run needs before it looks for the Qt.
qt=$("$here/build-qt.sh" | tail -n1)

# Qt's own wrapper finds Qt; the toolchain file restricts every other search to MinGW's root.
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake"
cmake --build "$build" -j "$(nproc)" --target vaihtovakka conversion_test installer zip

echo "Icon and version information in the program"
# Qt puts Windows programs at the top of the build tree, beside their libraries.
program=$build/vaihtovakka.exe
wrestool --list --type=group_icon "$program" | grep -q IDI_ICON1 || { echo "no icon in $program"; exit 1; }
version_info=$(x86_64-w64-mingw32-windres --input="$program" --output-format=rc)
# The version that project() gives, as the configure recorded it: 1.0.0.0 is "1, 0, 0, 0".
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt"; exit 1; }
for expected in "FILEVERSION ${version//./, }" 'VALUE "FileDescription", "Dide-Dodiru-Raza muunnokset"'; do
  grep -qF "$expected" <<<"$version_info" || { echo "no $expected in $program"; exit 1; }
done

source "$here/wine.sh"
wine_environment "$build"
trap wine_stop EXIT
wine_new_prefix

echo "Unit tests under Wine"
timeout 900 wine "$build/conversion_test.exe" --gtest_brief=1
wine_stop

echo "The program under Wine"
"$here/gui_test.sh" "$build" "$build/tools/windows/stage/bin/vaihtovakka.exe"

echo "Launch requests under Wine: start /max and start /min"
"$here/launch_request_test.sh" "$build" "$build/tools/windows/stage/bin/vaihtovakka.exe"

echo "The installer under Wine"
setup=$(echo "$build"/vaihtovakka-*-setup.exe)
"$here/installer_test.sh" "$build" "$setup"

echo "The portable zip under Wine"
zip=$(echo "$build"/vaihtovakka-*-win64.zip)
"$here/portable_test.sh" "$build" "$zip"

echo "Qt's own texts in the user's language under Wine"
"$here/translations_test.sh" "$build" "$build/tools/windows/stage/bin/vaihtovakka.exe"

echo "The README's Windows picture"
"$root/tests/e2e/screenshots_test.sh" --windows "$zip"

echo "The same bytes from a second build"
"$here/reproducible_test.sh" "$qt" "$build"
echo "Windows tests passed; installer: $setup; portable zip: $zip"
