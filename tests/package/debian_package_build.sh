#!/usr/bin/env bash
# Builds the Debian package twice with dpkg-buildpackage from copies of the tracked sources
# in two folders under BUILDS_DIR: first as a distribution builds it, running the unit and
# widget tests; then without the tests, at another path, time zone and umask. Unpacks the
# first package and its debug symbols there for the checks of debian_package_check.sh.
#   debian_package_build.sh SOURCE_DIR BUILDS_DIR VERSION
source_dir=$1
source "$(dirname "$0")/debian_package.sh" "$2" "$3"

# build FOLDER [VAR=VALUE...]: copies the tracked files to FOLDER/vaihtovakka and builds
# there; dpkg-buildpackage writes the packages next to that tree, its log goes to
# FOLDER.log. Only the packages are kept: the trees take far more room.
build() {
  local folder=$1 tree=$1/vaihtovakka
  shift
  mkdir -p "$tree"
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 cp --parents -t "$tree")
  (cd "$tree" && env "$@" dpkg-buildpackage -us -uc -b) >"$folder.log" 2>&1 \
    || { tail -n 60 "$folder.log"; e2e_fail "dpkg-buildpackage failed in $tree"; }
  rm -rf "$tree"
  local file
  for file in "${package_files[@]}"; do
    [ -f "$folder/$file" ] || e2e_fail "no $file; the build wrote: $(ls "$folder")"
  done
}

rm -rf "$builds"
build "$first" DEB_BUILD_OPTIONS=parallel=2
(umask 0002 && build "$second" DEB_BUILD_OPTIONS="nocheck parallel=2" TZ=Pacific/Kiritimati)
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$first/${package_files[1]}" "$symbols"
