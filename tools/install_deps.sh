#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when all
# of them are there already, so a machine that has them, however they came, needs no root.
# The build set is debian/control's Build-Depends, as a package build takes it, test
# libraries included (the release tarball carries that file); only what it does not name is
# listed here.
#   tools/install_deps.sh [SET...]   run: building and running the program (./run.sh);
#                                    main, sanitize, cross: the legs of ./test.sh, each the
#                                    run set and more; all three legs when none is named
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(main sanitize cross)

run=(
  # the generator this project's scripts ask CMake for
  ninja-build
  # the window on Wayland
  qt6-wayland
)

tests=(
  # the format check, the generated table's check, the benchmarks and the widget tests' mocks
  python3 git libx11-dev libgmock-dev libbenchmark-dev
  # end-to-end tests and desktop files
  xvfb openbox xdotool xclip x11-utils imagemagick weston locales
  # keyboard layouts and Num Lock's state for the keypad test
  x11-xkb-utils xkb-data x11-xserver-utils
  # a dark colour scheme for the end-to-end test of the amounts' contrast
  qt6ct
  # the README's pictures, optimised losslessly (tools/screenshots.sh)
  optipng
  desktop-file-utils appstream file
  # the icon's check against the SVG it is drawn from
  librsvg2-bin
  # the package check and the manual page
  lintian man-db
  # the Debian package's build from debian/ and its hardening check (hardening-check)
  devscripts
  # the release's signatures, made by GnuPG and checked by gpgv, sqop and uscan, which
  # downloads the release from a local server
  gnupg gpgv sqop
  # the screen-reader tests: a private session bus, the accessibility bus, an AT-SPI client,
  # a screen reader, script to give it a terminal (no longer essential after Debian 13) and
  # pgrep, which Orca and its test ask whether another Orca runs
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca bsdutils procps
)
# The code's format is clang-format 14's; only Debian 12 has that version.
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = bookworm ]; then
  tests+=(clang-format-14)
fi

packages=("${run[@]}")
for set in "${sets[@]}"; do
  case $set in
    run) ;;
    main) packages+=("${tests[@]}") ;;
    sanitize) packages+=("${tests[@]}" clang libclang-rt-dev) ;;
    # the core on other processors: cross compilers, GoogleTest's sources, qemu-user
    cross) packages+=("${tests[@]}" g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-i686-linux-gnu
                      googletest qemu-user) ;;
    *) echo "install_deps.sh: no set $set (run, main, sanitize, cross)" >&2; exit 2 ;;
  esac
done

"$top/tools/install_packages.sh" --build-deps "${packages[@]}"
