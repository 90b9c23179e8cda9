#!/usr/bin/env bash
# Builds the web page (the conversion library as WebAssembly, with the page's files) and
# runs its tests with CTest, labelled web: the scenario table in headless Chromium, WebKitGTK
# and Firefox ESR. Build tree: build-web/ beside the sources; the site is build-web/web/site/.
# All of it takes Debian 13's emscripten, Node and browsers: on another release it runs in
# a fresh Debian 13 chroot, where the tree keeps its path.
#   tools/web/test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-web

if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ]; then
  exec "$root/tools/debian_chroot.sh" trixie "$root" tools/web/test.sh
fi

# The browsers' drivers: chromium-driver, webkit2gtk-driver and, from npm, Firefox's. g++
# builds the native reference for the WebAssembly's answers; WebKit draws on Xvfb; the
# browsers start in Finnish, whose locale the tests make with localedef; rsvg-convert draws
# the app's icons; git dates the site's zip by the last commit, and unzip unpacks it as a
# host would.
"$root/tools/install_packages.sh" emscripten nodejs cmake ninja-build g++ chromium \
  chromium-driver webkit2gtk-driver firefox-esr xvfb xauth locales git unzip librsvg2-bin

emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAIHTOVAKKA_WERROR=ON
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -L web
echo "Web tests passed; site: $build/web/site"
