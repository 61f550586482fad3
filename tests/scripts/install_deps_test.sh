#!/usr/bin/env bash
# scripts/install-deps.sh on a system where it can install nothing (no apt-get on the PATH, nothing
# else either): for each purpose it names the missing packages and a command that installs them on a
# fresh system, which finds no package before `apt-get update`, and no package the purpose does not
# need. Where it can install, it shows apt-get's work on the error output alone.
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

# Where it can install (a stand-in apt-get, and a sudo that runs it, first on the PATH), apt-get's
# own lines show the work on the error output, and the standard output stays empty: run.sh's is
# dtm-host's alone.
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
ln -s "$(command -v env)" "$fake/env"
printf '#!/bin/sh
echo "apt-get $*" >>"%s/calls"
echo "Setting up package for $1"
' "$fake" >"$fake/apt-get"
printf '#!/bin/sh
exec "$@"
' >"$fake/sudo"
chmod +x "$fake/apt-get" "$fake/sudo"
code=0
env -i PATH="$fake" "$bash" "$script" run >"$fake/out" 2>"$fake/err" || code=$?
[ "$code" -eq 0 ] || fail "installing: exit status $code: $(cat "$fake/err")"
[ ! -s "$fake/out" ] || fail "installing printed on the standard output: $(cat "$fake/out")"
for line in "installing: g++ cmake make ninja-build" "Setting up package for update" \
    "Setting up package for install"; do
    grep -qF "$line" "$fake/err" || fail "installing: '$line' not shown: $(cat "$fake/err")"
done
grep -q '^apt-get install -y .*g++ cmake make ninja-build' "$fake/calls" ||
    fail "apt-get not asked to install: $(cat "$fake/calls")"
echo "install-deps names every missing package and a command that installs them, and shows apt-get's work"
