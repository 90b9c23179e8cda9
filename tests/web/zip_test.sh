#!/usr/bin/env bash
# The release's web zip holds the site at its root, packing the site again gives the same
# bytes, and unzip, even under a strict umask, leaves every file readable to a web server
# that runs as another user: files 0644, folders 0755.
#   zip_test.sh ZIP SITE SOURCE_DIR RELEASE_DATE
set -euo pipefail
zip=$1 site=$2 source=$3 release_date=$4
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
python3 "$source/packaging/source_date.py" "$source" "$release_date" \
  python3 "$source/packaging/zip_folder.py" "$site" "" "$again/again.zip"
cmp "$zip" "$again/again.zip"
listed=$(python3 -c 'import sys, zipfile
print("\n".join(sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/"))))' "$zip")
expected=$(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$listed" = "$expected" ] || { echo "the zip holds: $listed"; exit 1; }
(umask 077 && mkdir "$again/unpacked" && cd "$again/unpacked" && unzip -q "$zip")
modes=$(cd "$again/unpacked" && find . -mindepth 1 \( -type f ! -perm 0644 -o -type d ! -perm 0755 \) -printf '%m %P\n')
[ -z "$modes" ] || { echo "unzip gives these modes: $modes"; exit 1; }
echo "$zip: the site at its root, the same bytes when packed again, unpacked readable to all"
