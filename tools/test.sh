#!/usr/bin/env bash
# Builds and runs every test headless: the tests under AddressSanitizer and
# UBSan, then the fuzz targets for a short run each under clang.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dependencies.sh clang libclang-rt-14-dev libbenchmark-dev
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build/tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNIV_SANITIZE=ON -DNIV_BENCH=ON
cmake --build build/tests -j "$jobs"
ctest --test-dir build/tests --output-on-failure -j "$jobs"

if [ -n "$(ls fuzz/fuzz_*.cpp 2>/dev/null)" ]; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DNIV_FUZZ=ON -DNIV_TESTS=OFF
  cmake --build build/fuzz -j "$jobs"
  ctest --test-dir build/fuzz --output-on-failure
fi
