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
  # running and driving the program
  wine wine64 xvfb openbox xdotool xclip x11-utils imagemagick fonts-liberation
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
