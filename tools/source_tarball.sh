#!/usr/bin/env bash
# Writes the source tarball vaihtovakka-<version>.tar.xz of a revision into FOLDER and prints
# its path. It holds the tracked files under vaihtovakka-<version>/, less those that
# .gitattributes marks export-ignore, each with the revision's commit time: the same commit
# always gives the same bytes. Without REVISION it is the working tree's tracked files as
# they are now, changes included, for the tests.
#   tools/source_tarball.sh FOLDER [REVISION]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 FOLDER [REVISION]" >&2; exit 2; }
folder=$1
top=$(cd "$(dirname "$0")/.." && pwd)
# The identity names the working tree's commit; files are packed readable by all, writable by
# their owner alone, as tarballs usually are.
git() {
  command git -C "$top" -c user.name=vaihtovakka -c user.email=vaihtovakka@localhost \
    -c tar.umask=0022 "$@"
}
if [ $# -ge 2 ]; then
  revision=$2
else
  # A commit of the working tree that touches no branch; nothing when the tree is clean.
  revision=$(git stash create)
  revision=${revision:-HEAD}
fi

news=$(mktemp)
trap 'rm -f "$news"' EXIT
git show "$revision:NEWS.md" >"$news"
version=$(cmake -DNEWS="$news" -P "$top/cmake/release_notes.cmake")

mkdir -p "$folder"
tarball=$folder/vaihtovakka-$version.tar.xz
# One xz thread: its output does not depend on the machine's cores.
git archive --format=tar --prefix="vaihtovakka-$version/" "$revision" | xz -T1 -9 >"$tarball"
echo "$tarball"
