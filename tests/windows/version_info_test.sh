#!/usr/bin/env bash
# The program carries its icon, for Explorer, and its version information: the project's
# VERSION ("1.0.0.0" is "1, 0, 0, 0" in a resource script) and its Finnish description. The
# installer carries a version record of its own: the product, its version, the copyright
# holder and what the file is.
#   version_info_test.sh PROGRAM SETUP VERSION
set -euo pipefail
source "$(dirname "$0")/../support/harness/helpers.sh"
program=$1 setup=$2 version=$3

# expect_version_info FILE EXPECTED...: each EXPECTED line is in FILE's version information.
expect_version_info() {
  local file=$1 version_info expected
  shift
  version_info=$(x86_64-w64-mingw32-windres --input="$file" --output-format=rc) ||
    e2e_fail "cannot read the resources of $file"
  for expected in "$@"; do
    grep -qF "$expected" <<<"$version_info" || e2e_fail "no $expected in $file"
  done
}

wrestool --list --type=group_icon "$program" | grep -q IDI_ICON1 || e2e_fail "no icon in $program"
expect_version_info "$program" "FILEVERSION ${version//./, }" \
  'VALUE "FileDescription", "Dide-Dodiru-Raza muunnokset"'
expect_version_info "$setup" "FILEVERSION ${version//./, }" "PRODUCTVERSION ${version//./, }" \
  'VALUE "ProductName", "Vaihtovakka"' "VALUE \"ProductVersion\", \"$version\"" \
  'VALUE "CompanyName", "Vaihtovakka-projekti"' \
  'VALUE "LegalCopyright", "Copyright (c) 2026 Vaihtovakka-projekti"' \
  "VALUE \"FileDescription\", \"Vaihtovakka $version -asennusohjelma\""
