#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing
# when all of them are there already.
#   tools/install-deps.sh [LEG...]   the legs of ./test.sh (main, sanitize, cross); all three
#                                    when none is named
set -euo pipefail
legs=("$@")
[ ${#legs[@]} -gt 0 ] || legs=(main sanitize cross)

packages=(
  # build
  cmake ninja-build g++ python3 git
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  # run
  fonts-liberation qt6-wayland
  # Qt's own texts (a field's context menu) in the user's language
  qt6-translations-l10n
  # the window font's stand-in, whose 11 px line height is the layout's stored 13
  fonts-dejavu-core
  # end-to-end tests and desktop files
  xvfb openbox xdotool xclip x11-utils imagemagick weston
  # keyboard layouts and Num Lock's state for the keypad test
  x11-xkb-utils xkb-data x11-xserver-utils
  # a dark colour scheme for the end-to-end test of the amounts' contrast
  qt6ct
  # the README's pictures, optimised losslessly (tools/screenshots.sh)
  optipng
  desktop-file-utils appstream dpkg-dev file
  # the package check and the manual page
  lintian man-db
  # the Debian package's build from debian/ (dpkg-buildpackage asks for build-essential) and
  # its hardening check (hardening-check)
  build-essential debhelper devscripts
  # the screen-reader tests: a private session bus, the accessibility bus, an AT-SPI client,
  # a screen reader, script to give it a terminal (no longer essential after Debian 13) and
  # pgrep, which Orca and its test ask whether another Orca runs
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca bsdutils procps
)

for leg in "${legs[@]}"; do
  case $leg in
    main) ;;
    sanitize) packages+=(clang libclang-rt-dev) ;;
    # the core on other processors: cross compilers, GoogleTest's sources, qemu-user
    cross) packages+=(g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu googletest qemu-user) ;;
    *) echo "install-deps.sh: no leg $leg (main, sanitize, cross)" >&2; exit 2 ;;
  esac
done

# The code's format is clang-format 14's; only Debian 12 has that version.
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = bookworm ]; then
  packages+=(clang-format-14)
fi

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
