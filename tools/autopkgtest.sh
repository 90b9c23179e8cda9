#!/usr/bin/env bash
# Runs the installed package's own test, debian/tests/, with autopkgtest's null runner on the
# source and binary packages that the package tests built in BUILD_DIR. The null runner
# installs the package and the test's dependencies on this very system, so run it only where
# that may change: in a throw-away chroot (tools/debian_chroot.sh), as CI does.
#   tools/autopkgtest.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
"$(dirname "$0")/install_packages.sh" autopkgtest
changes=("$1"/package-builds/first/vaihtovakka_*.changes)
[ -f "${changes[0]}" ] || { echo "$0: no package in $1/package-builds; run the package tests first" >&2; exit 1; }
autopkgtest "${changes[0]}" -- null
