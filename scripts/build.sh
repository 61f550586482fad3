#!/usr/bin/env bash
# Configures and builds the project in a build directory, in parallel. The build's progress is
# hidden; compiler messages and errors still show. Installs nothing (see install-deps.sh).
# Usage: build.sh DIR [CMAKE_ARGUMENT...] [--target TARGET...]
# TARNWICK_WERROR=ON in the environment turns warnings into errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
configure=()
targets=()
while [ $# -gt 0 ]; do
    if [ "$1" = --target ]; then
        shift
        targets=("$@")
        break
    fi
    configure+=("$1")
    shift
done

echo "building ${targets[*]:-everything} in $dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR="${TARNWICK_WERROR:-OFF}" \
    "${configure[@]}" >/dev/null
build=(cmake --build "$dir" -j"$(nproc)")
[ ${#targets[@]} -eq 0 ] || build+=(--target "${targets[@]}")
"${build[@]}" >/dev/null
