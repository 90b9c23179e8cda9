#!/usr/bin/env bash
# Makes the upstream release of the committed tree in FOLDER: the source tarball
# vaihtovakka-<version>.tar.xz, the release notes NEWS.md, and, where tools/windows/test.sh
# has built this version in build-windows/, the Windows installer, the portable zip and in
# qt-source/ the source of the Qt they carry; where tools/web/test.sh has built it in
# build-web/, the web page's site as vaihtovakka-<version>-web.zip; SHA256SUMS covers every
# file. The tree must be clean, since a release is one commit's, and a build is taken only
# when its source-commit, which the build writes, names this commit. FOLDER must be new or
# empty; build-release/, the default, is emptied first.
# When VAIHTOVAKKA_SIGNING_KEY names a key's fingerprint in the releaser's GnuPG, the
# tarball and SHA256SUMS get detached ASCII-armoured signatures, <file>.asc; without it the
# release is unsigned, and the same commit gives the same bytes.
#   tools/release.sh [FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$top/build-release}

if [ -n "$(git -C "$top" status --porcelain)" ]; then
  echo "release.sh: the tree has changes that are not committed; a release is of a commit" >&2
  exit 1
fi
key=${VAIHTOVAKKA_SIGNING_KEY:-}
if [ -n "$key" ] && ! gpg --batch --list-secret-keys "$key" >/dev/null 2>&1; then
  echo "release.sh: GnuPG has no secret key $key, which VAIHTOVAKKA_SIGNING_KEY names" >&2
  exit 1
fi
[ $# -ge 1 ] || rm -rf "$folder"
if [ -n "$(ls -A "$folder" 2>/dev/null)" ]; then
  echo "release.sh: $folder is not empty" >&2
  exit 1
fi

tarball=$("$top/tools/source_tarball.sh" "$folder" HEAD)
git -C "$top" show HEAD:NEWS.md >"$folder/NEWS.md"
version=${tarball##*/vaihtovakka-}
version=${version%.tar.xz}
commit=$(git -C "$top" rev-parse HEAD)
# of_this_commit BUILD WHAT: fails, saying so, unless the build in BUILD was made from this
# commit.
of_this_commit() {
  local built
  built=$(cat "$1/source-commit" 2>/dev/null) || built="no record"
  if [ "$built" != "$commit" ]; then
    echo "release.sh: the $2 build in $1 is of another commit ($built), not of $commit;" \
      "build it again from this commit" >&2
    exit 1
  fi
}
windows=$top/build-windows
if [ -f "$windows/vaihtovakka-$version-setup.exe" ]; then
  of_this_commit "$windows" Windows
  cp "$windows/vaihtovakka-$version-setup.exe" "$windows/vaihtovakka-$version-win64.zip" "$folder/"
  cp -r "$windows/qt-source" "$folder/"
else
  echo "release.sh: no Windows build of $version in $windows; the release is the source alone" >&2
fi
web=$top/build-web
if [ -f "$web/vaihtovakka-$version-web.zip" ]; then
  of_this_commit "$web" web
  cp "$web/vaihtovakka-$version-web.zip" "$folder/"
else
  echo "release.sh: no web build of $version in $web; the release has no web zip" >&2
fi
# sign FILE: FILE.asc, the release key's detached signature, where a key is named.
sign() {
  [ -z "$key" ] || gpg --local-user "$key" --armor --detach-sign --output "$1.asc" "$1"
}
sign "$tarball"
(cd "$folder" && find . -type f ! -name SHA256SUMS -printf '%P\0' | LC_ALL=C sort -z |
  xargs -0 sha256sum >SHA256SUMS)
sign "$folder/SHA256SUMS"
[ -n "$key" ] || echo "release.sh: VAIHTOVAKKA_SIGNING_KEY names no key; the release is unsigned" >&2
echo "release.sh: in $folder:"
cat "$folder/SHA256SUMS"
