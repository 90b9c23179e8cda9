#!/usr/bin/env bash
# Installs the Debian packages that building and testing the Windows program need; does
# nothing when all of them are there already. The Linux build never needs any of them.
set -euo pipefail

packages=(
  # Qt for Windows from Debian's source, with Debian's own Qt as its host tools
  dpkg-dev cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
  # the program's icon, made from the SVG
  librsvg2-bin icoutils
  # unit tests and the installer
  googletest nsis
  # Qt's own texts in the user's language
  qt6-translations-l10n
  # the portable zip; git gives the deployed files the last commit's time
  python3 git
  # running and driving the program
  wine wine64 xvfb openbox xdotool xclip x11-utils imagemagick
  # the locales' sources, for Windows user languages other than English
  locales
  # the README's Windows picture: its window manager's font, lossless optimising
  fonts-dejavu-core optipng
  # legible fonts in the prefix: Wine's own, and Liberation Sans for Arial
  fonts-wine fonts-liberation
)

"$(dirname "$0")/../install-packages.sh" "${packages[@]}"
