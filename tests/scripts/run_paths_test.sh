#!/usr/bin/env bash
# Fails when an ELF file under any of the folders given carries an empty or relative entry in its
# run path (RUNPATH or RPATH): the loader takes such an entry from the current folder, so a library
# planted where the program is started would run. An entry must start with "/" or "$ORIGIN".
# Usage: run_paths_test.sh FOLDER...
set -euo pipefail

command -v readelf >/dev/null 2>&1 || {
    echo "readelf not found (Debian: binutils); no run path was checked" >&2
    exit 1
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The lists go through files, not pipes, so that a failing find, od or readelf fails the check.
find "$@" -type f -print0 >"$scratch/files"

checked=0
bad=0
while IFS= read -r -d '' file; do
    magic="$(od -An -tx1 -N4 -- "$file")"
    [ "$magic" = " 7f 45 4c 46" ] || continue  # not an ELF file: no run path
    checked=$((checked + 1))
    readelf -d "$file" >"$scratch/dynamic"
    # Lines such as: 0x...1d (RUNPATH)  Library runpath: [$ORIGIN:/opt/lib]
    sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' "$scratch/dynamic" >"$scratch/paths"
    while IFS= read -r path; do
        entries=()
        IFS=: read -r -a entries <<<"$path"
        # read drops one trailing empty field; a path ending in ":" has an empty entry.
        [[ "$path" == *: || -z "$path" ]] && entries+=("")
        for entry in "${entries[@]}"; do
            case "$entry" in
                /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
                *)
                    echo "$file: run path [$path] has the entry '$entry'" >&2
                    bad=1
                    break
                    ;;
            esac
        done
    done <"$scratch/paths"
done <"$scratch/files"

if [ "$checked" -eq 0 ]; then
    echo "no ELF file found under $*" >&2
    exit 1
fi
[ "$bad" -eq 0 ] && echo "$checked ELF files, every run path entry absolute or below \$ORIGIN"
exit "$bad"
