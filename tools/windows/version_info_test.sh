#!/usr/bin/env bash
# The program carries its icon, for Explorer, and its version information: the project's
# VERSION ("1.0.0.0" is "1, 0, 0, 0" in a resource script) and its Finnish description.
#   version_info_test.sh PROGRAM VERSION
set -euo pipefail
source "$(dirname "$0")/../../tests/support/harness/helpers.sh"
program=$1 version=$2

wrestool --list --type=group_icon "$program" | grep -q IDI_ICON1 || e2e_fail "no icon in $program"
version_info=$(x86_64-w64-mingw32-windres --input="$program" --output-format=rc) ||
  e2e_fail "cannot read the resources of $program"
for expected in "FILEVERSION ${version//./, }" 'VALUE "FileDescription", "Dide-Dodiru-Raza muunnokset"'; do
  grep -qF "$expected" <<<"$version_info" || e2e_fail "no $expected in $program"
done
