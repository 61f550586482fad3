#!/usr/bin/env bash
# Fails when an ELF file under any of the folders given carries an empty or relative entry in its
# run path (RUNPATH or RPATH): the loader takes such an entry from the current folder, so a library
# planted where the program is started would run. An entry must start with "/" or "$ORIGIN".
# Usage: run_paths_test.sh FOLDER...
set -euo pipefail

checked=0
bad=0
while IFS= read -r -d '' file; do
    readelf -h "$file" >/dev/null 2>&1 || continue  # not an ELF file
    checked=$((checked + 1))
    # Lines such as: 0x...1d (RUNPATH)  Library runpath: [$ORIGIN:/opt/lib]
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
    done < <(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$@" -type f -print0)

if [ "$checked" -eq 0 ]; then
    echo "no ELF file found under $*" >&2
    exit 1
fi
[ "$bad" -eq 0 ] && echo "$checked ELF files, every run path entry absolute or below \$ORIGIN"
exit "$bad"
