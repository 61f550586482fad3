#!/usr/bin/env bash
# Checks that every tracked C++ source is formatted as .clang-format says: lists the files
# clang-format would change and exits 1 if there are any. Installs clang-format first where it is
# missing (install-deps.sh format). Re-format the tree with
#     git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh format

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
