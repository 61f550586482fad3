#!/usr/bin/env bash
# Builds the project (optimised) and runs the benchmarks: the full build and the attribute sweep.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF
./build-release/bin/module_bench "$@"
