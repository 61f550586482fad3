#!/usr/bin/env bash
# The main job: builds the module and the reference host (nothing else), then shows the module
# through the host: its information, the full build of every item into the host's model, and one
# item's attributes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh build -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF --target dtm-host

host() {
    echo
    echo "\$ build/bin/dtm-host $*"
    ./build/bin/dtm-host "$@"
}
host info
host build
host show profile_phys_block
