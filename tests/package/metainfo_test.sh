#!/usr/bin/env bash
# Validates the metainfo as strictly as AppStream can: any error, warning or info fails it,
# pedantic hints are shown. AppStream before 1.0 (0.16 on Debian 12) does not know the
# developer block that 1.0 asks for in place of developer_name, and reports it as an unknown
# tag; with that version an unknown tag is only a hint. Releases checked: AppStream 0.16.1,
# 1.0.5 and 1.2.2; the version comes from the package database, not from the tool's words.
#   metainfo_test.sh METAINFO
set -euo pipefail
metainfo=$1

hints=()
if dpkg --compare-versions "$(dpkg-query --showformat='${Version}' --show appstream)" lt 1.0; then
  hints=(--override=unknown-tag=pedantic)
fi
appstreamcli validate --no-net --strict --pedantic "${hints[@]}" "$metainfo"
