#!/usr/bin/env bash
# Builds the program and starts it. The suite folder is QUELVAR_DIR, by
# default ~/quelvar/, created here when missing, as an installer would.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIV_TESTS=OFF
cmake --build build/release
mkdir -p "${QUELVAR_DIR:-$HOME/quelvar/}"
exec build/release/nivelamento "$@"
