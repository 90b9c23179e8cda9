#!/usr/bin/env bash
# Installs the Debian packages that building and testing the Windows program need; does
# nothing when all of them are there already. The build set is debian/control's, whose
# Debian Qt serves as the host tools (moc, rcc, uic) and gives Qt's own translations; the
# rest the Linux build never needs.
set -euo pipefail

packages=(
  # Qt for Windows from Debian's source
  ninja-build g++-mingw-w64-x86-64-posix
  # the program's icon, made from the SVG
  librsvg2-bin icoutils
  # unit tests and the installer
  googletest nsis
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

"$(dirname "$0")/../install_packages.sh" --build-deps "${packages[@]}"
