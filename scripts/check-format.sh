#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says: lists the files
# clang-format would change and exits 1 if there are any. Fails as well, naming why, when git cannot
# list the tracked files (no git, not a git work tree, a tree git refuses as another user's) or lists
# none, and when clang-format fails on a file: a check that looked at nothing never passes. Installs
# git and clang-format first where they are missing (install-deps.sh format). Re-format the tree with
#     git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh format

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The list goes through a file so that git's exit status is seen (NUL-separated: any file name).
code=0
git ls-files -z -- '*.cpp' '*.h' >"$scratch/files" || code=$?
if [ "$code" -ne 0 ]; then
    echo "check-format: cannot list the tracked C++ files: git ls-files exited with $code (its message above);" \
        "nothing was checked" >&2
    exit 1
fi
files=()
mapfile -d '' files <"$scratch/files"
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: git lists no tracked C++ file (*.cpp, *.h) in $PWD; nothing was checked" >&2
    exit 1
fi

# One clang-format per file, as many at a time as there are cores (one after another the check takes
# over half a minute). Each worker prints "failed<TAB>FILE" or "differs<TAB>FILE" for what it finds,
# each record ended by a NUL as the list is; clang-format's own messages go to stderr.
jobs="$(nproc 2>/dev/null || echo 1)"
echo "check-format: checking ${#files[@]} tracked C++ files (*.cpp, *.h) against .clang-format with" \
    "$(clang-format --version | head -n 1), $jobs at a time" >&2
# shellcheck disable=SC2016  # expanded by the worker's shell
worker='for file; do
    if ! clang-format --style=file "$file" >"$0/$$.formatted"; then
        printf "failed\t%s\0" "$file"
    elif ! cmp -s "$0/$$.formatted" "$file"; then
        printf "differs\t%s\0" "$file"
    fi
done'
code=0
printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$jobs" bash -c "$worker" "$scratch" >"$scratch/found" || code=$?
# xargs exits 123 when a worker failed; a worker prints what it found and exits 0 unless it could
# not run at all, which is the same as looking at nothing.
if [ "$code" -ne 0 ]; then
    echo "check-format: the clang-format workers failed (xargs exited with $code, their messages above);" \
        "the check is incomplete" >&2
    exit 1
fi
sort -z -t $'\t' -k2 "$scratch/found" >"$scratch/sorted"
differ=()
failed=()
while IFS=$'\t' read -r -d '' found file; do
    case "$found" in
        failed) failed+=("$file") ;;
        differs) differ+=("$file") ;;
    esac
done <"$scratch/sorted"

if [ ${#failed[@]} -ne 0 ]; then
    echo "check-format: clang-format failed on ${#failed[@]} file(s) (its messages above):" >&2
    printf '    %s\n' "${failed[@]}" >&2
fi
if [ ${#differ[@]} -ne 0 ]; then
    echo "check-format: clang-format would change ${#differ[@]} file(s):" >&2
    printf '    %s\n' "${differ[@]}" >&2
fi
[ ${#failed[@]} -eq 0 ] && [ ${#differ[@]} -eq 0 ] || exit 1
echo "check-format: all ${#files[@]} files formatted"
