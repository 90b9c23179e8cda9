#!/usr/bin/env bash
# Builds and installs the program as a distribution's packager would: from the release
# tarball of the working tree's tracked files, unpacked outside the repository; without the
# tests, and with GoogleTest, Google Benchmark and the Xlib headers hidden from CMake,
# so that any use of them fails the configure. The compile commands of this plain configure
# must keep every warning on and turn none of them into an error.
# Usage: packager_build_test.sh SOURCE_DIR CMAKE_COMMAND
set -euo pipefail
source_dir=$1 cmake=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tarball=$("$source_dir/tools/source_tarball.sh" "$work")
tar -xJf "$tarball" -C "$work"
sources=("$work"/vaihtovakka-*/)

build=$work/build
"$cmake" -S "${sources[0]}" -B "$build" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "the configure without the test libraries failed"; }
"$cmake" --build "$build" --parallel 2 >"$work/build.log" 2>&1 \
  || { tail -n 50 "$work/build.log"; fail "the program did not build"; }
"$cmake" --install "$build" --prefix "$work/stage" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "the program did not install"; }
[ -x "$work/stage/bin/vaihtovakka" ] || fail "no bin/vaihtovakka in the installed tree"
echo "Built and installed the program without the test libraries"

commands=$build/compile_commands.json
grep -q '"command"' "$commands" || fail "no compile commands in $commands"
! grep -q -- '-Werror' "$commands" || fail "a plain configure turns warnings into errors"
! grep '"command"' "$commands" | grep -v -- '-Wall -Wextra' || fail "a compile command lacks -Wall -Wextra"
