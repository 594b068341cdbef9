#!/usr/bin/env bash
# Sets everything up, builds into build/ and runs the whole test suite; then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, and the fuzz targets for a
# bounded time in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# Programs under an X server run without leak detection (see tests/support/sanitizer-x11).
PATH="$PWD/tests/support/sanitizer-x11:$PATH" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The readers of the data files under libFuzzer, each for a bounded time from a fixed seed.
CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
