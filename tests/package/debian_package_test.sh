#!/usr/bin/env bash
# Builds the Debian package twice with dpkg-buildpackage from copies of the tracked sources
# in two folders: first as a distribution builds it, running the unit and widget tests;
# then without the tests, at another path, time zone and umask. The two must give the
# same bytes. Then checks the first with lintian and hardening-check, unpacks it into a
# temporary root, checks its Depends, its manual page and its changelog, validates the
# desktop entry and metainfo found there, and starts the unpacked program under the
# end-to-end tests' X server until its window shows.
#   debian_package_test.sh SOURCE_DIR VERSION
source "$(dirname "$0")/../support/harness.sh"
source_dir=$1 version=$2
work=$E2E_TMP/package
arch=$(dpkg --print-architecture)

# build NAME [VAR=VALUE...]: copies the tracked files to $work/NAME/vaihtovakka and builds
# there; dpkg-buildpackage writes the packages next to that folder.
build() {
  local name=$1 tree=$work/$1/vaihtovakka
  shift
  mkdir -p "$tree"
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 cp --parents -t "$tree")
  (cd "$tree" && env "$@" dpkg-buildpackage -us -uc -b) >"$work/$name.log" 2>&1 \
    || { tail -n 60 "$work/$name.log"; fail "dpkg-buildpackage failed in $tree"; }
}
build first DEB_BUILD_OPTIONS=parallel=2
(umask 0002 && build second/elsewhere DEB_BUILD_OPTIONS="nocheck parallel=2" TZ=Pacific/Kiritimati)

# Both kinds of test ran: ctest sums up the time of each label it ran.
for label in unit widget; do
  grep -Eq "^$label +=" "$work/first.log" || fail "the first build ran no $label tests"
done
for deb in vaihtovakka vaihtovakka-dbgsym; do
  file=${deb}_${version}_$arch.deb
  [ -f "$work/first/$file" ] || fail "no $file; the build wrote: $(ls "$work/first")"
  sums=$(cd "$work" && sha256sum "first/$file" "second/elsewhere/$file")
  echo "$sums"
  cmp "$work/first/$file" "$work/second/elsewhere/$file" || fail "two builds gave different ${file}s"
done
deb=$work/first/vaihtovakka_${version}_$arch.deb

# Any error or warning fails; run as root, lintian only adds a note about that.
lintian --fail-on error,warning "$work/first/vaihtovakka_${version}_$arch.changes" ||
  fail "lintian found errors or warnings"

# shlibdeps names the Qt and C++ runtime packages (Qt's core library with the t64 suffix of
# the 64-bit time transition from Debian 13 on); the fonts and Qt's translations are ours.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation fonts-dejavu-core qt6-translations-l10n libqt6widgets6 \
  'libqt6core6(t64)?' libc6; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/vaihtovakka
[ -x "$program" ] || fail "no executable usr/bin/vaihtovakka"
# Debian 12's C start files, C library and Qt carry no control-flow marking (IBT, SHSTK), so
# the linker rightly leaves it off the program and hardening-check reports it missing; and
# it finds stack-clash checks only in functions with large frames, which the program has
# none of. What the package controls is that its own code is compiled with both: every
# compilation unit in the debug symbols names the two options. Branch protection is arm64's;
# hardening-check asks for it on every processor from Debian 13 on (Debian 12's knows none).
unchecked=(--nocfprotection)
# hardening-check --help ends with status 1, so its text is read before it is searched.
if [ "$arch" != arm64 ] && grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1 || true)"; then
  unchecked+=(--nobranchprotection)
fi
hardening-check "${unchecked[@]}" "$program" || fail "the program lacks some of the hardening"
symbols=$work/symbols
dpkg-deb -x "$work/first/vaihtovakka-dbgsym_${version}_$arch.deb" "$symbols"
producers=$(find "$symbols" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null |
  grep 'DW_AT_producer' | grep -v 'GNU AS' || true)
[ -n "$producers" ] || fail "no compilation units in the debug symbols"
wanted=(-fstack-clash-protection)
[ "$arch" = amd64 ] && wanted+=(-fcf-protection)
for option in "${wanted[@]}"; do
  unprotected=$(grep -vc -- "$option" <<<"$producers" || true)
  [ "$unprotected" -eq 0 ] || fail "$unprotected compilation units built without $option"
done

manual=$root/usr/share/man/man1/vaihtovakka.1.gz
man_warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) || fail "man cannot read $manual"
[ -z "$man_warnings" ] || fail "man warns about the manual page: $man_warnings"
changelog_head=$(zcat "$root/usr/share/doc/vaihtovakka/changelog.gz" | sed -n 1p)
[[ "$changelog_head" == "vaihtovakka ($version) "* ]] || fail "the changelog's latest entry is not $version: $changelog_head"

desktop_entries=("$root"/usr/share/applications/*.desktop)
metainfo_files=("$root"/usr/share/metainfo/*.xml)
[ ${#desktop_entries[@]} -eq 1 ] && [ -f "${desktop_entries[0]}" ] || fail "expected one desktop entry"
[ ${#metainfo_files[@]} -eq 1 ] && [ -f "${metainfo_files[0]}" ] || fail "expected one metainfo file"
desktop_entry=${desktop_entries[0]}
desktop-file-validate "$desktop_entry"
"$(dirname "$0")/metainfo_test.sh" "${metainfo_files[0]}"
# The tree as installed: the metainfo's launchable names the desktop entry, and its icon exists.
appstreamcli validate-tree --no-net "$root"

grep -qx 'Exec=vaihtovakka' "$desktop_entry" || fail "the desktop entry does not start usr/bin/vaihtovakka"
icon=$(sed -n 's/^Icon=//p' "$desktop_entry")
[ -n "$(find "$root/usr/share/icons/hicolor" -name "$icon.png")" ] || fail "no PNG icon $icon in hicolor"
[ -n "$(find "$root/usr/share/icons/hicolor/scalable" -name "$icon.svg")" ] || fail "no scalable icon $icon"

e2e_start_x
e2e_launch C.UTF-8 "$program"
window=$(e2e_wait_window)
echo "The unpacked program shows window $window"
