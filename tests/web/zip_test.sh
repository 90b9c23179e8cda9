#!/usr/bin/env bash
# The release's web zip holds the site at its root, and packing the site again gives the
# same bytes.
#   zip_test.sh ZIP SITE SOURCE_DIR RELEASE_DATE
set -euo pipefail
zip=$1 site=$2 source=$3 release_date=$4
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
python3 "$source/packaging/source_date.py" "$source" "$release_date" \
  python3 "$source/packaging/zip_folder.py" "$site" "" "$again/again.zip"
cmp "$zip" "$again/again.zip"
listed=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
expected=$(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$listed" = "$expected" ] || { echo "the zip holds: $listed"; exit 1; }
echo "$zip: the site at its root, the same bytes when packed again"
