#!/usr/bin/env bash
# Installs the Debian packages a task needs, where they are missing.
# Usage: install-deps.sh [run|test|bench|format|ci|compare]   (default: test)
#   run      the module and dtm-host: C++20 compiler, CMake, Ninja (make where a build folder
#            was configured for it), CLI11, nlohmann/json
#   test     run's packages, GoogleTest with GoogleMock, and python3 (the pinned answers'
#            check, scripts/answers.py)
#   bench    run's packages and Google Benchmark
#   format   clang-format and git (scripts/check-format.sh, which lists the files through git)
#   ci       run's, test's, bench's and format's packages (.ci/run)
#   compare  run's packages, git and python3 (scripts/compare-answers.sh)
# Installing takes apt-get with Debian's package registry, as root: another user's install goes
# through sudo. Where that cannot work, the script names the packages to install and fails.
# Everything it prints, apt-get's own progress included, goes to the error output, which leaves the
# standard output of the commands that call it first (run.sh) to what they show.
set -euo pipefail

purpose="${1:-test}"
case "$purpose" in
    run | test | bench | format | ci | compare) ;;
    *)
        echo "usage: $0 [run|test|bench|format|ci|compare]" >&2
        exit 2
        ;;
esac

# Each package with the command or file that shows it is there.
need=()
want() {
    case "$2" in
        /*) [ -e "$2" ] || need+=("$1") ;;
        *) command -v "$2" >/dev/null 2>&1 || need+=("$1") ;;
    esac
}
if [ "$purpose" != format ]; then
    want g++ g++
    want cmake cmake
    want make make
    want ninja-build ninja
    want libcli11-dev /usr/include/CLI/CLI.hpp
    want nlohmann-json3-dev /usr/include/nlohmann/json.hpp
fi
if [ "$purpose" = test ] || [ "$purpose" = ci ]; then
    want libgtest-dev /usr/include/gtest/gtest.h
    want libgmock-dev /usr/include/gmock/gmock.h
    want python3 python3
fi
if [ "$purpose" = bench ] || [ "$purpose" = ci ]; then
    want libbenchmark-dev /usr/include/benchmark/benchmark.h
fi
if [ "$purpose" = format ] || [ "$purpose" = ci ]; then
    want clang-format clang-format
    want git git
fi
if [ "$purpose" = compare ]; then
    want git git
    want python3 python3
fi
[ ${#need[@]} -eq 0 ] && exit 0

cannot() {
    echo "install-deps: cannot install the missing packages: $1." >&2
    echo "Install them (as root, from Debian's package registry), then run this command again:" >&2
    echo "    apt-get update && apt-get install ${need[*]}" >&2
    exit 1
}

command -v apt-get >/dev/null 2>&1 || cannot "apt-get not found (the set-up uses Debian's packages)"
as_root=()
if [ "$EUID" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || cannot "not root, and sudo is not installed"
    as_root=(sudo)
fi

echo "installing: ${need[*]}" >&2
# apt-get's own lines (-q: a line a step, without the progress bar's redrawing) show the work as it
# goes: the package lists, each download, each package unpacked and set up.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 ||
    cannot "apt-get update failed (no root rights, or no access to the package registry?)"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" >&2 ||
    cannot "apt-get install failed"
