#!/usr/bin/env bash
# Checks one property of the Debian packages that debian_package_build.sh built into
# BUILDS_DIR; each property is a test of its own.
#   debian_package_check.sh BUILDS_DIR SOURCE_DIR PROPERTY [ARGUMENT...]
#   PROPERTY: build_tests, reproducible, source_format, lintian, depends, hardening,
#   compile_flags, manual, changelog, launch, desktop_files INSTALL_TREE, or, needing no
#   build, upstream_version PROJECT_VERSION, domain DOMAIN, rate RATE_TEXT or copyright
#   YEAR HOLDER
set -euo pipefail
source "$(dirname "$0")/debian_package.sh" "$1" "$2"
source "$(dirname "$0")/../support/harness.sh"
property=$3
shift 3

# Both kinds of test ran in the first build: ctest sums up the time of each label it ran.
check_build_tests() {
  local label
  for label in unit widget; do
    grep -Eq "^$label +=" "$first.log" || e2e_fail "the first build ran no $label tests"
  done
}

# The second build, at another path, time zone and umask and without the tests, gives the
# same bytes.
check_reproducible() {
  local file
  for file in "${package_files[@]}"; do
    sha256sum "$first/$file" "$second/$file"
    cmp "$first/$file" "$second/$file" || e2e_fail "two builds gave different ${file}s"
  done
}

# The source package is Debian's form for upstream software: the orig tarball as it was
# released, and debian/ beside it.
check_source_format() {
  local dsc=$first/vaihtovakka_$debian_version.dsc
  grep -qx 'Format: 3.0 (quilt)' "$dsc" || e2e_fail "the source package is not 3.0 (quilt)"
  grep -q " vaihtovakka_$version.orig.tar.xz\$" "$dsc" || e2e_fail "the source package has no orig tarball"
  grep -q " vaihtovakka_$debian_version.debian.tar.xz\$" "$dsc" || e2e_fail "the source package has no debian tarball"
}

# Any error or warning fails; the pedantic and informational tags are shown. Two warnings are
# accepted, each only while its cause stands: an older lintian that does not know the
# Standards-Version, and the changelog's placeholder for the bug that announces the package
# (its ITP), which the release checklist names. Run as root, lintian only adds a note.
check_lintian() {
  local accepted=() standards
  standards=$(sed -n 's/^Standards-Version: //p' "$source_dir/debian/control")
  if ! grep -q "\"debian-policy (${standards//./\\.}\.[0-9]*)" /usr/share/lintian/data/debian-policy/releases.json; then
    accepted+=(newer-standards-version)
  fi
  if grep -q 'ITP-BUG-NUMBER' "$source_dir/debian/changelog"; then
    accepted+=(new-package-should-close-itp-bug initial-upload-closes-no-bugs)
  fi
  local options=(--pedantic --display-info --fail-on error,warning)
  if [ ${#accepted[@]} -gt 0 ]; then
    echo "Accepted while their causes stand: ${accepted[*]}"
    options+=(--suppress-tags "$(IFS=,; echo "${accepted[*]}")")
  fi
  lintian "${options[@]}" "$changes" || e2e_fail "lintian found errors or warnings"
}

# shlibdeps names the Qt and C++ runtime packages (Qt's core library with the t64 suffix of
# the 64-bit time transition from Debian 13 on). The fonts and Qt's translations are
# recommended: the program works without them.
check_depends() {
  local depends recommends package
  depends=$(dpkg-deb --field "$deb" Depends)
  recommends=$(dpkg-deb --field "$deb" Recommends)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  for package in libqt6widgets6 'libqt6core6(t64)?' libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $package"
  done
  for package in fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$recommends" || e2e_fail "Recommends lacks $package"
    ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || e2e_fail "Depends names $package"
  done
}

program=$root/usr/bin/vaihtovakka

# Debian 12's C start files, C library and Qt carry no control-flow marking (IBT, SHSTK), so
# the linker rightly leaves it off the program and hardening-check reports it missing; and
# it finds stack-clash checks only in functions with large frames, which the program has
# none of: compile_flags checks those two. Branch protection is arm64's; hardening-check
# asks for it on every processor from Debian 13 on (Debian 12's knows none).
check_hardening() {
  local unchecked=(--nocfprotection)
  # hardening-check --help ends with status 1, so its text is read before it is searched.
  if [ "$arch" != arm64 ] && grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1 || true)"; then
    unchecked+=(--nobranchprotection)
  fi
  hardening-check "${unchecked[@]}" "$program" || e2e_fail "the program lacks some of the hardening"
}

# What the package controls is that its own code is compiled with stack-clash and (on x86)
# control-flow protection: every compilation unit in the debug symbols names the options.
check_compile_flags() {
  local producers option unprotected wanted=(-fstack-clash-protection)
  producers=$(find "$symbols" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null |
    grep 'DW_AT_producer' | grep -v 'GNU AS' || true)
  [ -n "$producers" ] || e2e_fail "no compilation units in the debug symbols"
  [ "$arch" = amd64 ] && wanted+=(-fcf-protection)
  for option in "${wanted[@]}"; do
    unprotected=$(grep -vc -- "$option" <<<"$producers" || true)
    [ "$unprotected" -eq 0 ] || e2e_fail "$unprotected compilation units built without $option"
  done
}

check_manual() {
  local manual=$root/usr/share/man/man1/vaihtovakka.1.gz warnings
  warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) || e2e_fail "man cannot read $manual"
  [ -z "$warnings" ] || e2e_fail "man warns about the manual page: $warnings"
}

# Debian's changelog names the package's version; the upstream one, the release notes, has
# the release it packages.
check_changelog() {
  local doc=$root/usr/share/doc/vaihtovakka head
  head=$(zcat "$doc/changelog.Debian.gz" | sed -n 1p)
  [[ "$head" == "vaihtovakka ($debian_version) "* ]] || e2e_fail "Debian's changelog's latest entry is not $debian_version: $head"
  zcat "$doc/changelog.gz" | grep -q "^## $version (" || e2e_fail "the upstream changelog has no release $version"
}

# debian/changelog's newest entry packages the version of the release notes.
check_upstream_version() {
  [ "$version" = "$1" ] || e2e_fail "debian/changelog packages $version; the release notes' newest is $1"
}

# Debian's files cannot read the build's settings, so they repeat the project's domain: each
# address they give lies under it (the copyright file's format is Debian's own).
check_domain() {
  local domain=$1 file hosts
  for file in control copyright watch upstream/metadata; do
    hosts=$(grep -v '^Format:' "$source_dir/debian/$file" | grep -o 'https://[^/ ]*' |
      sed 's|^https://||' | sort -u)
    [ -n "$hosts" ] || e2e_fail "debian/$file gives no address"
    [ "$hosts" = "$domain" ] || e2e_fail "debian/$file gives addresses under $(echo $hosts), not $domain"
  done
}

# ... the rate, in the package's description ...
check_rate() {
  grep -qF "fixed rate of $1 markka" "$source_dir/debian/control" ||
    e2e_fail "debian/control's description does not give the rate as $1"
}

# ... and the copyright, as the licence gives it too.
check_copyright() {
  grep -qxF "Copyright: $1 $2" "$source_dir/debian/copyright" ||
    e2e_fail "debian/copyright does not give the copyright as $1 $2"
  grep -qxF "Copyright (c) $1 $2" "$source_dir/LICENSE" ||
    e2e_fail "LICENSE does not give the copyright as $1 $2"
}

# The package ships the desktop entry, metainfo and icons that cmake --install puts in
# INSTALL_TREE, where package.desktop_entry, package.metainfo and package.install_tree
# validate them; here only what the package adds: that the entry starts the packaged
# program and finds its icon in the package.
check_desktop_files() {
  local install_tree=$1 folder icon
  for folder in applications metainfo icons; do
    diff -r "$install_tree/share/$folder" "$root/usr/share/$folder" ||
      e2e_fail "the package's $folder differ from the installed tree's"
  done
  local entries=("$root"/usr/share/applications/*.desktop) metainfo=("$root"/usr/share/metainfo/*.xml)
  [ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || e2e_fail "expected one desktop entry"
  [ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || e2e_fail "expected one metainfo file"
  local entry=${entries[0]}
  grep -qx 'Exec=vaihtovakka' "$entry" || e2e_fail "the desktop entry does not start usr/bin/vaihtovakka"
  [ -x "$program" ] || e2e_fail "no executable usr/bin/vaihtovakka"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -n "$(find "$root/usr/share/icons/hicolor" -name "$icon.png")" ] || e2e_fail "no PNG icon $icon in hicolor"
  [ -n "$(find "$root/usr/share/icons/hicolor/scalable" -name "$icon.svg")" ] || e2e_fail "no scalable icon $icon"
}

# The unpacked program starts under the end-to-end tests' X server and shows its window.
check_launch() {
  local window
  e2e_start_session
  e2e_start_x
  e2e_launch C.UTF-8 "$program"
  window=$(e2e_wait_window)
  echo "The unpacked program shows window $window"
}

declare -F "check_$property" >/dev/null || e2e_fail "no property $property"
"check_$property" "$@"
