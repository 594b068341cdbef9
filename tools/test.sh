#!/usr/bin/env bash
# Sets everything up, builds into build/ and runs the whole test suite; then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, and the fuzz targets for a
# bounded time in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

# ctest with the given arguments; its count of tests is added to the totals printed at the end.
passed=0 failed=0
run_ctest() {
  local log
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log"
  local total fails
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  fails=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -1)
  rm -f "$log"
  passed=$((passed + ${total:-0} - ${fails:-0})) failed=$((failed + ${fails:-0}))
}

bash tools/setup.sh
bash tools/build.sh
run_ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# Programs under an X server run without leak detection (see tests/support/sanitizer-x11).
PATH="$PWD/tests/support/sanitizer-x11:$PATH" UBSAN_OPTIONS=print_stacktrace=1 \
  run_ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The readers of the data files under libFuzzer, each for a bounded time from a fixed seed.
CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
run_ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"

echo "Total: $passed passed, $failed failed"
