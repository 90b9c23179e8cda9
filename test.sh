#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the
# AddressSanitizer/UndefinedBehaviorSanitizer build with the fuzzer. Every warning is an
# error here.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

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
