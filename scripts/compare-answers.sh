#!/usr/bin/env bash
# Proves that a change left the module's answers alone: builds dtm-host and the module at a base
# revision (default HEAD) and from the working tree, records through each dtm-host what a host
# observes (every item's attributes and validity under many sets of current values, every method
# run, with and without injected failures; see scripts/answers.py) and compares the two records.
# Exits 1 when any answer differs. Records of a base revision are kept and reused. Work goes to
# build-compare/ (or $COMPARE_DIR, so that two comparisons can run side by side).
#
#   bash scripts/compare-answers.sh [BASE_REVISION]
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in -h | --help)
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 0
    ;;
esac

base=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=${COMPARE_DIR:-build-compare}
mkdir -p "$work"

build() {  # build <source> <build dir>: the module and dtm-host only, quietly
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF >/dev/null
    cmake --build "$2" -j"$(nproc)" --target dtm-host >/dev/null
}

if [ ! -d "$work/answers-$base" ]; then
    echo "building the base revision ${base:0:12}"
    rm -rf "$work/source-$base"
    git worktree add --detach "$work/source-$base" "$base" >/dev/null 2>&1
    build "$work/source-$base" "$work/build-$base"
    python3 scripts/answers.py capture "$work/build-$base/bin/dtm-host" "$work/answers-$base.partial"
    mv "$work/answers-$base.partial" "$work/answers-$base"
    git worktree remove --force "$work/source-$base"
fi

echo "building the working tree"
build . "$work/build-tree"
rm -rf "$work/answers-tree"
python3 scripts/answers.py capture "$work/build-tree/bin/dtm-host" "$work/answers-tree"
python3 scripts/answers.py compare "$work/answers-$base" "$work/answers-tree"
