#!/usr/bin/env bash
# Installs what is missing, builds, and opens the converter window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

cmake -S . -B build -G Ninja
cmake --build build --target vaihtovakka

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found: set DISPLAY (X11) or WAYLAND_DISPLAY to open the window." >&2
  exit 1
fi
exec build/app/vaihtovakka
