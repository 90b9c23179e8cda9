#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks it with lintian, unpacks it into a
# temporary root, checks its Depends, its manual page and its changelog, validates the
# desktop entry and metainfo found there, and starts the unpacked program under the
# end-to-end tests' X server until its window shows.
#   debian_package_test.sh BUILD_DIR CPACK_COMMAND VERSION
source "$(dirname "$0")/../support/harness.sh"
build_dir=$1 cpack=$2 version=$3
work=$E2E_TMP/package
mkdir "$work"

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$work/out/vaihtovakka_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(ls "$work/out")"

# Any error or warning fails; run as root, lintian only adds a note about that.
lintian --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

# shlibdeps names the Qt and C++ runtime packages; the fonts and Qt's translations are ours.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation fonts-dejavu-core qt6-translations-l10n libqt6widgets6 libqt6core6 libc6; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/vaihtovakka
[ -x "$program" ] || fail "no executable usr/bin/vaihtovakka"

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
appstreamcli validate --no-net "${metainfo_files[0]}"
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
