#!/usr/bin/env bash
# scripts/install-deps.sh on a system where it can install nothing (no apt-get on the PATH, nothing
# else either): for each purpose it names the missing packages and a command that installs them on a
# fresh system, which finds no package before `apt-get update`, and no package the purpose does not
# need.
# Usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-deps.sh"
bash="$(command -v bash)"

fail() {
    echo "install_deps_test: $*" >&2
    exit 1
}
check() {  # check PURPOSE PACKAGE...: the packages the message must name; !PACKAGE one it must not
    local purpose="$1" message code=0
    shift
    message="$(env -i PATH=/nonexistent "$bash" "$script" "$purpose" 2>&1)" || code=$?
    [ "$code" -eq 1 ] || fail "$purpose: exit status $code, not 1: $message"
    local command
    command="$(grep -E '^ +' <<<"$message")" || fail "$purpose: no command printed: $message"
    [[ "$command" == *"apt-get update && apt-get install "* ]] || fail "$purpose: no apt-get update first: $command"
    for package in "$@"; do
        case "$package" in
            !*) [[ " $command " != *" ${package#!} "* ]] || fail "$purpose: ${package#!} named: $command" ;;
            *) [[ " $command " == *" $package "* ]] || fail "$purpose: $package not named: $command" ;;
        esac
    done
}
# Headers are looked for by file and may be there; the commands, off the PATH, are all missing.
check run g++ cmake make ninja-build '!clang-format' '!git' '!python3'
check test g++ cmake make ninja-build python3 '!clang-format'
check bench g++ cmake make ninja-build '!clang-format'
check format clang-format git '!g++' '!cmake'
check ci g++ cmake make ninja-build clang-format git python3
check compare g++ cmake make ninja-build git python3 '!clang-format'
echo "install-deps names every missing package and a command that installs them"
