#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, and with --build-deps also
# debian/control's Build-Depends (apt's build-dep, as a package build takes them, test
# libraries included) unless dpkg-checkbuilddeps finds them all; does nothing, and needs no
# root, when everything is there already.
#   tools/install_packages.sh [--build-deps] PACKAGE...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_deps=false
[ "${1:-}" = --build-deps ] && { build_deps=true; shift; }

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if $build_deps && command -v dpkg-checkbuilddeps >/dev/null &&
  dpkg-checkbuilddeps "$top/debian/control" 2>/dev/null; then
  build_deps=false
fi
[ ${#missing[@]} -eq 0 ] && ! $build_deps && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends)
if $build_deps; then
  echo "Installing debian/control's build dependencies"
  "${apt_get[@]}" build-dep "$top"
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${apt_get[@]}" install "${missing[@]}"
fi
