#!/usr/bin/env bash
# The release that tools/release.sh makes of the working tree's tracked files, committed in a
# repository of their own so that the scripts under test are the working tree's:
# - without a key it says the release is unsigned, and gives the same bytes twice;
# - with a key made here, the tarball's and SHA256SUMS's signatures hold for gpgv and for a
#   second OpenPGP implementation, sqop, and a changed byte fails both;
# - uscan, with a copy of debian/ whose watch file checks signatures against that key,
#   downloads the tarball from a server on 127.0.0.1, and refuses a tampered one;
# - it takes the Windows and web builds of its own commit, and refuses one of another commit
#   or of changes that no commit holds.
# Usage: release_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
# GnuPG's home for the key made here; its agent ends with the test.
export GNUPGHOME=$work/gnupg
server=
trap '[ -z "$server" ] || kill "$server"; gpgconf --kill gpg-agent 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# changed FILE COPY: FILE with one bit of its middle byte flipped.
changed() {
  python3 -c 'import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[len(data) // 2] ^= 1
open(sys.argv[2], "wb").write(data)' "$1" "$2"
}

tarball=$("$source_dir/tools/source_tarball.sh" "$work")
tar -xJf "$tarball" -C "$work"
tree=${tarball%.tar.xz}
version=${tree##*/vaihtovakka-}
git -C "$tree" init --quiet
git -C "$tree" add --all
commit() { git -C "$tree" -c user.name=test -c user.email=test@localhost commit --quiet "$@"; }
commit -m release
unset VAIHTOVAKKA_SIGNING_KEY

"$tree/tools/release.sh" "$work/unsigned" >/dev/null 2>"$work/unsigned.log" ||
  { cat "$work/unsigned.log"; fail "the unsigned release failed"; }
grep -q unsigned "$work/unsigned.log" || fail "release.sh did not say that the release is unsigned"
"$tree/tools/release.sh" "$work/unsigned-again" >/dev/null 2>&1
diff -r "$work/unsigned" "$work/unsigned-again" || fail "two unsigned releases differ"
! ls "$work/unsigned"/*.asc 2>/dev/null || fail "the unsigned release has signatures"
echo "Unsigned: the same bytes twice"

mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key 'Release test <release@localhost>' ed25519 sign never
fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')
# The public key as it is published, and as the README has users make gpgv's keyring of it.
gpg --batch --armor --export "$fingerprint" >"$work/key.asc"
gpg --dearmor <"$work/key.asc" >"$work/key.gpg"
if VAIHTOVAKKA_SIGNING_KEY=0000000000000000000000000000000000000000 \
  "$tree/tools/release.sh" "$work/no-key" 2>/dev/null; then
  fail "release.sh made a release with a key that GnuPG does not have"
fi

releases=$work/site/releases
VAIHTOVAKKA_SIGNING_KEY=$fingerprint "$tree/tools/release.sh" "$releases" >/dev/null 2>&1 ||
  fail "the signed release failed"
(cd "$releases" && sha256sum --check --strict --quiet SHA256SUMS) || fail "SHA256SUMS does not hold"
grep -q " vaihtovakka-$version.tar.xz.asc\$" "$releases/SHA256SUMS" ||
  fail "SHA256SUMS does not cover the tarball's signature"
for file in "vaihtovakka-$version.tar.xz" SHA256SUMS; do
  signed=$releases/$file
  gpgv --quiet --keyring "$work/key.gpg" "$signed.asc" "$signed" 2>/dev/null ||
    fail "gpgv rejects the signature of $file"
  sqop verify "$signed.asc" "$work/key.asc" <"$signed" >/dev/null ||
    fail "sqop rejects the signature of $file"
  changed "$signed" "$work/changed"
  ! gpgv --quiet --keyring "$work/key.gpg" "$signed.asc" "$work/changed" 2>/dev/null ||
    fail "gpgv accepts the signature of $file for a changed copy"
  ! sqop verify "$signed.asc" "$work/key.asc" <"$work/changed" >/dev/null 2>&1 ||
    fail "sqop accepts the signature of $file for a changed copy"
done
echo "Signed: gpgv and sqop accept both signatures and refuse changed files"

# The site on a free port of the loopback, which the server names when it starts.
python3 -u -m http.server --bind 127.0.0.1 --directory "$work/site" 0 >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  port=$(grep -o 'port [0-9]*' "$work/server.log" | cut -d' ' -f2) && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/server.log"; fail "the server did not start"; }

package=$work/package
mkdir "$package"
cp -r "$source_dir/debian" "$package/"
cp "$work/key.asc" "$package/debian/upstream/signing-key.asc"
sed "s#^https://[^ ]*/releases/#opts=pgpmode=auto http://127.0.0.1:$port/releases/#" \
  "$source_dir/debian/watch" >"$package/debian/watch"
grep -q pgpmode "$package/debian/watch" || fail "debian/watch names no release folder"
# download DESTDIR: uscan's download of the tarball named in debian/changelog.
download() {
  mkdir "$1"
  (cd "$package" && env -u http_proxy -u HTTP_PROXY uscan --no-conf --verbose \
    --download-current-version --destdir "$1") >"$1.log" 2>&1
}
download "$work/download" || { cat "$work/download.log"; fail "uscan did not download the release"; }
cmp "$work/download/vaihtovakka-$version.tar.xz" "$releases/vaihtovakka-$version.tar.xz" ||
  fail "uscan's download differs from the release's tarball"
changed "$releases/vaihtovakka-$version.tar.xz" "$work/changed"
mv "$work/changed" "$releases/vaihtovakka-$version.tar.xz"
! download "$work/tampered" || { cat "$work/tampered.log"; fail "uscan accepted a tampered tarball"; }
echo "uscan downloads the signed tarball and refuses a tampered one"

# build FOLDER: made-up downloads in FOLDER, with the record of their commit that a build
# writes beside them.
windows=("vaihtovakka-$version-setup.exe" "vaihtovakka-$version-win64.zip" qt-source/build_qt.sh)
web=("vaihtovakka-$version-web.zip")
build() {
  local file files
  if [ "$1" = build-windows ]; then files=("${windows[@]}"); else files=("${web[@]}"); fi
  for file in "${files[@]}"; do
    mkdir -p "$(dirname "$tree/$1/$file")"
    echo "$file" >"$tree/$1/$file"
  done
  python3 "$tree/packaging/source_commit.py" "$tree" "$tree/$1/source-commit"
}
# refused WHAT: release.sh refuses the WHAT build, saying so.
refused() {
  rm -rf "$work/refused"
  ! "$tree/tools/release.sh" "$work/refused" >/dev/null 2>"$work/refused.log" ||
    fail "release.sh took a $1 build of another commit"
  grep -q "$1 build" "$work/refused.log" || { cat "$work/refused.log"; fail "release.sh did not name the $1 build"; }
}
build build-windows
build build-web
"$tree/tools/release.sh" "$work/builds" >/dev/null 2>&1 || fail "release.sh refused builds of its commit"
for file in "${windows[@]}" "${web[@]}"; do
  [ -f "$work/builds/$file" ] || fail "the release lacks the builds' $file"
done
commit --allow-empty -m next
build build-web
refused Windows
build build-windows
echo changed >>"$tree/NEWS.md"
build build-web
git -C "$tree" checkout --quiet NEWS.md
refused web
echo "The release takes the builds of its commit alone"
