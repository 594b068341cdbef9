#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Sets up what playing needs, builds the game and its data files, and starts the game in its run
# folder. One line per step; the whole log is kept in build/play.log.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log=build/play.log
: >"$log"

source tools/step.sh

step "Checking the packages the game needs" bash tools/setup.sh play
if [ ! -f build/CMakeCache.txt ]; then
  # A build folder made here has no tests; tools/test.sh adds them.
  step "Configuring the build" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_TESTS=OFF
fi
step "Building the game and its data files" \
  cmake --build build -j"$(nproc)" --target cribbage run_pictures run_instructions run_topten
echo "Starting the game"
cd build/run
exec ../cribbage
