#!/usr/bin/env bash
# Sets everything up, builds into build/ and runs the whole test suite; then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, the fuzz targets for a
# bounded time in build-fuzz/, the headless suites as wasm32 programs under Node in build-wasm/,
# and the web page (build-web/) played in a headless Chromium.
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

# The release: every artifact in dist/ (tools/release.sh), checked as a user and a packager
# take them, lintian --pedantic included.
if bash tools/release.sh && bash tests/install/release_test.sh dist; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

# The readers of the data files under libFuzzer, each for a bounded time from a fixed seed.
CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
run_ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"

# The headless suites built for wasm32 (32-bit long and pointers), each run whole and shuffled
# under Node; Debian's emcc runs its tools with the Node modules Debian installs.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DCRIBBAGE_NODE_SUITES=ON \
  -DCRIBBAGE_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build-wasm -j"$(nproc)"
run_ctest --test-dir build-wasm --output-on-failure -j"$(nproc)"

# The page in a real browser; its screenshots stay in build-web/artifacts/browser/.
bash tools/web.sh --build
if /usr/bin/python3 tests/web/browser_test.py build-web; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "Total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
