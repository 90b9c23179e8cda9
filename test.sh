#!/usr/bin/env bash
# Installs what is missing, checks the code format and the generated table, builds, and runs
# every test: the normal build, then the AddressSanitizer/UndefinedBehaviorSanitizer build with
# the fuzzer, then the Qt-free core on other processors. Every warning is an error here.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

# One code format, .clang-format's, with Debian's clang-format 14.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# The table of powers of ten is what its generator writes, byte for byte.
tools/generate_powers_of_ten.py | cmp - conversion/powers_of_ten.cpp

jobs=$(nproc)

cmake -S . -B build -G Ninja -DVAIHTOVAKKA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# A separate clang build with both sanitizers: the unit and widget tests, and the fuzzer for
# about a minute. Any sanitizer report fails its test (see VAIHTOVAKKA_SANITIZE).
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVAIHTOVAKKA_SANITIZE=ON \
  -DVAIHTOVAKKA_WERROR=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L '^(unit|widget|fuzz)$'

# The arithmetic must give the same bits everywhere: the conversion library and its unit
# tests built with Debian's cross compilers for 64-bit ARM, big-endian IBM Z and 32-bit
# x86, each with GoogleTest compiled from Debian's sources, and run under qemu-user.
for triplet in aarch64-linux-gnu s390x-linux-gnu i686-linux-gnu; do
  cmake -S . -B "build-cross/$triplet" -G Ninja --toolchain "$PWD/tools/cross/$triplet.cmake" \
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$PWD/tools/cross/googletest.cmake" \
    -DVAIHTOVAKKA_CONVERSION_ONLY=ON -DVAIHTOVAKKA_WERROR=ON
  cmake --build "build-cross/$triplet" -j "$jobs"
  ctest --test-dir "build-cross/$triplet" --output-on-failure -j "$jobs"
done
