#!/usr/bin/env bash
# A configure that misses GoogleTest, GoogleMock or Google Benchmark stops with a message that names
# the package, the Debian packages, the purpose of install-deps.sh that installs them and the option
# that builds without it, every missing package in one message; with that option off, the same
# configure succeeds. Each package is made
# unfindable for one scratch configure (CMAKE_DISABLE_FIND_PACKAGE_*, or a GoogleTest without
# GoogleMock's targets).
# Usage: missing_packages_test.sh CMAKE SOURCE_DIR GENERATOR CXX_COMPILER
set -euo pipefail
cmake="$1" source="$2" generator="$3" compiler="$4"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "missing_packages_test: $*" >&2
    exit 1
}
configure() {  # configure NAME CMAKE_ARGUMENT...: configures a scratch build, prints its output
    local name="$1"
    shift
    "$cmake" -S "$source" -B "$scratch/$name" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" "$@" 2>&1
}
refused() {  # refused NAME 'TEXT|TEXT...' CMAKE_ARGUMENT...: the configure fails, its message holds each TEXT
    local name="$1" texts output code=0
    IFS='|' read -ra texts <<<"$2"
    shift 2
    output="$(configure "$name" "$@")" || code=$?
    [ "$code" -ne 0 ] || fail "$name: configured without the package"
    output="$(tr -s ' \n' '  ' <<<"$output")"  # CMake wraps the message
    for text in "${texts[@]}"; do
        [[ "$output" == *"$text"* ]] || fail "$name: message lacks '$text': $output"
    done
}

# GoogleTest found, but without GoogleMock (libgmock-dev missing).
mkdir "$scratch/gtest-only"
printf 'add_library(GTest::gtest INTERFACE IMPORTED)\nadd_library(GTest::gtest_main INTERFACE IMPORTED)\n' \
    >"$scratch/gtest-only/GTestConfig.cmake"

tests='GoogleTest with GoogleMock|libgtest-dev libgmock-dev|bash scripts/install-deps.sh test|-DTARNWICK_TESTS=OFF'
bench='Google Benchmark|libbenchmark-dev|bash scripts/install-deps.sh bench|-DTARNWICK_BENCH=OFF'
refused no-gtest "$tests" -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
refused no-gmock "$tests" -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=OFF -DGTest_DIR="$scratch/gtest-only"
refused no-benchmark "$bench" -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
# Both missing: the one configure names both, so the second is not met only on the next try.
refused no-gtest-no-benchmark "$tests|$bench" -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
configure without-both -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null ||
    fail "a configure without the tests and the benchmarks still needs their packages"
echo "a configure without GoogleTest, GoogleMock or Google Benchmark names each, its install and the option"
