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

differ=()
failed=()
for file in "${files[@]}"; do
    if ! clang-format --style=file "$file" >"$scratch/formatted"; then
        failed+=("$file")
    elif ! cmp -s "$scratch/formatted" "$file"; then
        differ+=("$file")
    fi
done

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
