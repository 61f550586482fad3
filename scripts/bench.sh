#!/usr/bin/env bash
# Builds the module and the benchmarks optimised, then runs the benchmarks: the baseline of bare
# object work, the full build and the attribute sweep. Arguments go to the benchmark program
# (e.g. --benchmark_filter=Sweep, --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh bench
bash scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=ON \
    --target module_bench
./build-release/bin/module_bench "$@"
