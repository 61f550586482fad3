#!/usr/bin/env bash
# The main job: builds the module and shows it through the reference host: its information, the
# full build of every item into the host's model, and one item's attributes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build
./build/bin/dtm-host info
./build/bin/dtm-host build
./build/bin/dtm-host show profile_phys_block
