#!/usr/bin/env bash
# Proves that a change left the module's answers alone: builds dtm-host and the module at a base
# revision (default HEAD) and from the working tree, records through each dtm-host what a host
# observes (every item's attributes and validity under many sets of current values, every method
# run, with and without injected failures; see scripts/answers.py) and compares the two records.
# Exits 1 when any answer differs. Records of a base revision are kept and reused. Work goes to
# build-compare/ (or $COMPARE_DIR, so that two comparisons can run side by side). Besides what
# dtm-host's build needs it takes git and python3, installed first where missing (install-deps.sh).
#
#   bash scripts/compare-answers.sh [BASE_REVISION]
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in -h | --help)
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    exit 0
    ;;
esac

bash scripts/install-deps.sh compare
base=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=${COMPARE_DIR:-build-compare}
mkdir -p "$work"

build() {  # build <source> <build dir>: the module and dtm-host only, quietly
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF >/dev/null
    cmake --build "$2" -j"$(nproc)" --target dtm-host >/dev/null
}

# This run's own folders, so that runs side by side do not meet. The base revision's work tree is
# there only when this run built the base; one that git cannot remove is named.
run="$work/run-$$"
cleanup() {
    if [ -e "$run/source" ] && ! git worktree remove --force "$run/source"; then
        echo "compare-answers: could not remove the work tree $run/source;" \
            "\`git worktree prune\` forgets it now that its folder is gone" >&2
    fi
    rm -rf "$run"
}
trap cleanup EXIT
mkdir -p "$run"

# The base's record is kept by revision and by the questions asked (the working tree's answers.py and
# method_cases.py), so that a record of other questions is never compared.
questions=$(cat scripts/answers.py scripts/method_cases.py | sha256sum)
kept="$work/answers-$base-${questions:0:12}"

if [ ! -d "$kept" ]; then
    echo "building the base revision ${base:0:12}"
    git worktree add --quiet --detach "$run/source" "$base"
    build "$run/source" "$run/build-base"
    python3 scripts/answers.py capture "$run/build-base/bin/dtm-host" "$run/answers-base"
    # A run beside this one may have kept its record of the same revision first: that one stays.
    if ! moved="$(mv -T "$run/answers-base" "$kept" 2>&1)" && [ ! -d "$kept" ]; then
        echo "compare-answers: cannot keep the base's record: $moved" >&2
        exit 1
    fi
fi

echo "building the working tree"
build . "$run/build-tree"
python3 scripts/answers.py capture "$run/build-tree/bin/dtm-host" "$run/answers-tree"
python3 scripts/answers.py compare "$kept" "$run/answers-tree"
