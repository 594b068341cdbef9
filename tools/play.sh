#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
cd build/run
exec ../cribbage
