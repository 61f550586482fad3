#!/usr/bin/env bash
# Builds the project with its tests and runs every test suite; fails when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
bash scripts/build.sh build -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=OFF
cd build
ctest -j"$(nproc)" --output-on-failure --no-tests=error
