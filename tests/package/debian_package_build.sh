#!/usr/bin/env bash
# Builds the Debian package twice with dpkg-buildpackage as Debian does: from the release
# tarball of the working tree's tracked files, as the orig tarball beside its unpacked tree,
# with the tree's debian/ added, as Debian adds its own. First as a distribution builds it,
# the source package too, running the unit and widget tests; then only the binary packages
# without the tests, at another path, time zone and umask. No build can reach this project's
# git. Unpacks the first package and its debug symbols for the checks of
# debian_package_check.sh.
#   debian_package_build.sh BUILDS_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/debian_package.sh" "$1" "$2"

# build FOLDER [VAR=VALUE...] -- [DPKG-BUILDPACKAGE-OPTION...]: unpacks the tarball and
# debian/ in FOLDER and builds there; dpkg-buildpackage writes the packages next to that
# tree, its log goes to FOLDER.log. Only the packages are kept: the trees take far more room.
build() {
  local folder=$1 tree=$1/vaihtovakka-$version environment=()
  shift
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  mkdir -p "$folder"
  cp "$tarball" "$folder/vaihtovakka_$version.orig.tar.xz"
  tar -xJf "$tarball" -C "$folder"
  git -C "$source_dir" ls-files -z debian | (cd "$source_dir" && xargs -0 cp --parents -t "$tree")
  (cd "$tree" && env GIT_CEILING_DIRECTORIES="$builds" "${environment[@]}" dpkg-buildpackage -us -uc "$@") \
    >"$folder.log" 2>&1 || { tail -n 60 "$folder.log"; e2e_fail "dpkg-buildpackage failed in $tree"; }
  rm -rf "$tree"
  local file
  for file in "${package_files[@]}"; do
    [ -f "$folder/$file" ] || e2e_fail "no $file; the build wrote: $(ls "$folder")"
  done
}

rm -rf "$builds"
tarball=$("$source_dir/tools/source_tarball.sh" "$builds")
[ "$(basename "$tarball")" = "vaihtovakka-$version.tar.xz" ] ||
  e2e_fail "the release tarball $tarball is not of debian/changelog's upstream version $version"
build "$first" DEB_BUILD_OPTIONS=parallel=2 --
(umask 0002 && build "$second" DEB_BUILD_OPTIONS="nocheck parallel=2" TZ=Pacific/Kiritimati -- -b)
[ -f "$first/vaihtovakka_$debian_version.dsc" ] || e2e_fail "the first build made no source package"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$first/${package_files[1]}" "$symbols"
