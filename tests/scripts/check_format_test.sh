#!/usr/bin/env bash
# scripts/check-format.sh looks at the files or fails.
#   listing  with a git (first on the PATH) that cannot list the files, as where git is missing or
#            refuses a tree of another user, and with one that lists none, the check fails and
#            names why: it never passes having looked at nothing.
#   files    in a scratch git tree, it passes on formatted files and fails on a misformatted one,
#            naming it. Needs git and clang-format; exits 77 (skipped) where either is missing.
# Usage: check_format_test.sh SOURCE_DIR listing|files
set -euo pipefail
source="$1" mode="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check_format_test: $*" >&2
    exit 1
}
# check WHAT DIR STATUS TEXT...: runs DIR's check-format.sh; it exits with STATUS, its output holds
# each TEXT.
check() {
    local what="$1" dir="$2" expected="$3" output code=0
    shift 3
    output="$(bash "$dir/scripts/check-format.sh" 2>&1)" || code=$?
    [ "$code" -eq "$expected" ] || fail "$what: exit status $code, not $expected: $output"
    for text in "$@"; do
        [[ "$output" == *"$text"* ]] || fail "$what: output lacks '$text': $output"
    done
}

case "$mode" in
    listing)
        # Stand-ins first on the PATH: a git that does as the case says, and a clang-format that
        # install-deps.sh finds (so that it installs nothing) and that must never be reached.
        mkdir "$scratch/bin"
        printf '#!/bin/sh\necho "clang-format reached" >&2\nexit 3\n' >"$scratch/bin/clang-format"
        make_git() {  # make_git SCRIPT_BODY
            printf '#!/bin/sh\n%s\n' "$1" >"$scratch/bin/git"
            chmod +x "$scratch/bin/git" "$scratch/bin/clang-format"
        }
        make_git "echo \"fatal: detected dubious ownership in repository at '$source'\" >&2; exit 128"
        PATH="$scratch/bin:$PATH" check "git failing" "$source" 1 \
            "cannot list the tracked C++ files: git ls-files exited with 128" "detected dubious ownership" \
            "nothing was checked"
        make_git "exit 0"
        PATH="$scratch/bin:$PATH" check "git listing nothing" "$source" 1 "git lists no tracked C++ file" \
            "nothing was checked"
        echo "check-format fails, naming why, where git cannot list the files or lists none"
        ;;
    files)
        for tool in git clang-format; do
            command -v "$tool" >/dev/null 2>&1 || {
                echo "check_format_test: $tool not installed (install-deps.sh format); skipped" >&2
                exit 77
            }
        done
        tree="$scratch/tree"
        mkdir -p "$tree/scripts" "$tree/src"
        cp "$source/scripts/check-format.sh" "$source/scripts/install-deps.sh" "$tree/scripts/"
        cp "$source/.clang-format" "$tree/"
        git -C "$tree" -c init.defaultBranch=main init -q
        printf 'int twice(int x) { return 2 * x; }\n' >"$tree/src/good.cpp"
        printf 'int twice(int x);\n' >"$tree/src/good.h"
        for file in good.cpp good.h; do
            clang-format --style=file "$tree/src/$file" >"$scratch/formatted"
            mv "$scratch/formatted" "$tree/src/$file"
        done
        git -C "$tree" add src
        check "formatted files" "$tree" 0 "all 2 files formatted"

        printf 'int  thrice( int x ){return 3*x;}\n' >"$tree/src/bad.cpp"
        git -C "$tree" add src/bad.cpp
        check "a misformatted file" "$tree" 1 "clang-format would change 1 file(s):"$'\n'"    src/bad.cpp"
        echo "check-format passes on formatted files and names a misformatted one"
        ;;
    *) fail "unknown mode '$mode'" ;;
esac
