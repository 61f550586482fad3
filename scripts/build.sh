#!/usr/bin/env bash
# Configures and builds the project in a build directory, in parallel, showing CMake's and the
# build tool's own progress on the error output (on a terminal Ninja keeps its progress on one
# updating line; elsewhere it prints a line a step), with every compiler message. Prints nothing on
# the standard output, which stays the caller's (run.sh: dtm-host's). Installs nothing
# (see install-deps.sh).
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

# Ninja where it is installed: it starts every compile whose inputs are ready, where Make waits for
# whole targets. A build folder keeps the generator it was configured with (CMake refuses another).
generator=()
if command -v ninja >/dev/null 2>&1 &&
    { [ ! -f "$dir/CMakeCache.txt" ] || grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; }; then
    generator=(-G Ninja)
fi

echo "building ${targets[*]:-everything} in $dir" >&2
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR="${TARNWICK_WERROR:-OFF}" \
    "${configure[@]}" >&2
# One compiler per core, but no more than the free memory holds at about 1 GiB each (the heaviest
# sources, built with the sanitizers, take over 1 GiB). Without /proc/meminfo (or a kernel that
# reports no MemAvailable) the free memory is unknown and the cores alone set the number: that
# failure is meant to be ignored.
jobs="$(nproc)"
available_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)"
if [ -n "$available_kib" ]; then
    by_memory=$((available_kib / 1048576))
    [ "$by_memory" -ge 1 ] || by_memory=1
    [ "$by_memory" -ge "$jobs" ] || jobs="$by_memory"
fi
build=(cmake --build "$dir" -j"$jobs")
[ ${#targets[@]} -eq 0 ] || build+=(--target "${targets[@]}")
# Ninja and Make print their progress and Ninja the compilers' messages on the standard output,
# Make's compilers on the error output: all of it goes to the error output, which leaves the
# standard output of the commands that build first (run.sh) to what they show.
"${build[@]}" >&2
