#!/usr/bin/env bash
# Installs what is missing, builds the program alone, and opens the converter window. The
# build tree is its own, build-run/: ./test.sh's build/ holds the tests as well and turns
# every warning into an error.
set -euo pipefail
cd "$(dirname "$0")"
tools/install_deps.sh run

cmake -S . -B build-run -G Ninja -DBUILD_TESTING=OFF
cmake --build build-run --target vaihtovakka

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found: set DISPLAY (X11) or WAYLAND_DISPLAY to open the window." >&2
  exit 1
fi
exec build-run/app/vaihtovakka
