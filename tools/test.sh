#!/usr/bin/env bash
# Builds and runs every test headless: the tests under AddressSanitizer and
# UBSan, then the fuzz targets for a short run each under clang.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dependencies.sh clang libclang-rt-14-dev libbenchmark-dev poppler-utils
# One test runs under a locale whose decimal separator is ",".
if ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
  tools/dependencies.sh locales
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
fi
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNIV_SANITIZE=ON -DNIV_BENCH=ON
cmake --build build/tests -j "$jobs"
ctest --test-dir build/tests --output-on-failure -j "$jobs"

if [ -n "$(ls fuzz/fuzz_*.cpp 2>/dev/null)" ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DNIV_FUZZ=ON -DNIV_TESTS=OFF
  cmake --build build/fuzz -j "$jobs" --target niv_fuzzers
  # Each target keeps its own 30 seconds; they run side by side.
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs"
fi
