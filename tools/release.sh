#!/usr/bin/env bash
# Makes the upstream release of the committed tree in FOLDER: the source tarball
# vaihtovakka-<version>.tar.xz, the release notes NEWS.md, and SHA256SUMS over every file
# beside it. The tree must be
# clean, since a release is one commit's. FOLDER must be new or empty; build-release/, the
# default, is emptied first.
#   tools/release.sh [FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$top/build-release}

if [ -n "$(git -C "$top" status --porcelain)" ]; then
  echo "release.sh: the tree has changes that are not committed; a release is of a commit" >&2
  exit 1
fi
[ $# -ge 1 ] || rm -rf "$folder"
if [ -n "$(ls -A "$folder" 2>/dev/null)" ]; then
  echo "release.sh: $folder is not empty" >&2
  exit 1
fi

"$top/tools/source-tarball.sh" "$folder" HEAD >/dev/null
git -C "$top" show HEAD:NEWS.md >"$folder/NEWS.md"
(cd "$folder" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\0' | LC_ALL=C sort -z |
  xargs -0 sha256sum >SHA256SUMS)
echo "release.sh: in $folder:"
cat "$folder/SHA256SUMS"
