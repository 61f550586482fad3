#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says: lists the files
# clang-format would change and exits 1 if there are any. Re-format the tree with
#     git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null 2>&1 || {
    echo "check-format: clang-format not found (bash scripts/install-deps.sh test installs it)" >&2
    exit 1
}

differ=()
while IFS= read -r file; do
    clang-format --style=file "$file" | cmp -s - "$file" || differ+=("$file")
done < <(git ls-files '*.cpp' '*.h')

if [ ${#differ[@]} -ne 0 ]; then
    echo "check-format: clang-format would change ${#differ[@]} file(s):" >&2
    printf '    %s\n' "${differ[@]}" >&2
    exit 1
fi
echo "check-format: all files formatted"
