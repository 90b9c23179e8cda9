#!/usr/bin/env bash
# Installs what is missing, checks the code format and the generated table, builds, and runs
# every test: the normal build, then the AddressSanitizer/UndefinedBehaviorSanitizer build with
# the fuzzer, then the Qt-free core on other processors. Every warning is an error here.
#   ./test.sh [LEG...]   legs: main, sanitize, cross; all three when none is named
set -euo pipefail
cd "$(dirname "$0")"
legs=("$@")
[ ${#legs[@]} -gt 0 ] || legs=(main sanitize cross)
tools/install_deps.sh "${legs[@]}"

# our_sources PATTERN...: the project's own files whose names match a PATTERN, separated by
# NULs. In a git work tree they are the tracked files; elsewhere, as in the release tarball,
# which holds the tracked files alone, every file but what builds leave in the tree (build
# trees, dpkg-buildpackage's obj-<triplet>/ and debian/ leftovers), which .gitignore names.
our_sources() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z -- "$@"
    return
  fi
  local built=() names=() pattern line
  while read -r line; do
    case $line in '' | '#'*) continue ;; esac
    pattern=${line%/}
    case $pattern in
      /*) built+=(-o -path ".$pattern") ;;
      *) built+=(-o -name "$pattern") ;;
    esac
  done <.gitignore
  for pattern in "$@"; do names+=(-o -name "$pattern"); done
  find . \( -false "${built[@]}" \) -prune -o -type f \( -false "${names[@]}" \) -print0
}

# One code format, .clang-format's, as clang-format 14 writes it; other versions format some
# lines differently, so where version 14 is missing the check is skipped, not failed.
if command -v clang-format-14 >/dev/null; then
  our_sources '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
else
  echo "test.sh: format check skipped: clang-format-14 is not installed (Debian 12 has it)"
fi

# The table of powers of ten is what its generator writes, byte for byte.
tools/generate_powers_of_ten.py | cmp - conversion/powers_of_ten.cpp

jobs=$(nproc)

main() {
  cmake -S . -B build -G Ninja -DVAIHTOVAKKA_WERROR=ON
  cmake --build build -j "$jobs"
  ctest --test-dir build --output-on-failure -j "$jobs"
}

# A separate clang build with both sanitizers: the unit and widget tests, and the fuzzer for
# about a minute. Any sanitizer report fails its test (see VAIHTOVAKKA_SANITIZE).
sanitize() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVAIHTOVAKKA_SANITIZE=ON \
    -DVAIHTOVAKKA_WERROR=ON
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L '^(unit|widget|fuzz)$'
}

# The arithmetic must give the same bits everywhere: the conversion library and its unit
# tests built with Debian's cross compilers for 64-bit ARM, big-endian IBM Z and 32-bit
# x86, each with GoogleTest compiled from Debian's sources (as every cross build does), and
# run under qemu-user.
cross() {
  for triplet in aarch64-linux-gnu s390x-linux-gnu i686-linux-gnu; do
    cmake -S . -B "build-cross/$triplet" -G Ninja --toolchain "$PWD/tools/cross/$triplet.cmake" \
      -DVAIHTOVAKKA_CONVERSION_ONLY=ON -DVAIHTOVAKKA_WERROR=ON
    cmake --build "build-cross/$triplet" -j "$jobs"
    ctest --test-dir "build-cross/$triplet" --output-on-failure -j "$jobs"
  done
}

for leg in "${legs[@]}"; do "$leg"; done
