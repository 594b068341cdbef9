#!/usr/bin/env bash
# Sets everything up, builds into build/ and runs the whole test suite; then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, the fuzz targets for a
# bounded time in build-fuzz/, the headless suites as wasm32 programs under Node in build-wasm/,
# and the web page (build-web/) played in Chromium, Firefox and WebKit.
set -euo pipefail
cd "$(dirname "$0")/.."
# The browser tests' modules are imported from the tree, which they leave as it was.
export PYTHONDONTWRITEBYTECODE=1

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

# Runs a suite with a temporary folder of its own (TMPDIR): what the suite leaves there is listed
# and counted as a failure. Its status is the suite's. It also gets a runtime folder of its own,
# as a desktop session has (XDG_RUNTIME_DIR), where the sound libraries keep their sockets
# instead of leaving pulse-* folders in the temporary one.
with_own_tmpdir() {
  local dir runtime status=0
  dir=$(mktemp -d)
  runtime=$(mktemp -d)
  # Open to every user as /tmp is: some tests run the game as another user in folders made here.
  chmod 755 "$dir"
  TMPDIR=$dir XDG_RUNTIME_DIR=$runtime "$@" || status=$?
  if [ -n "$(ls -A "$dir")" ]; then
    echo "Left in the temporary folder by $*:" >&2
    (cd "$dir" && find . -mindepth 1 | sort | head -50) >&2
    failed=$((failed + 1))
  fi
  rm -rf "$dir" "$runtime"
  return "$status"
}

bash tools/setup.sh
bash tools/build.sh
with_own_tmpdir run_ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# Programs under an X server run without leak detection (see tests/support/sanitizer-x11).
PATH="$PWD/tests/support/sanitizer-x11:$PATH" UBSAN_OPTIONS=print_stacktrace=1 \
  with_own_tmpdir run_ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The release: every artifact in dist/ (tools/release.sh), checked as a user and a packager
# take them, lintian --pedantic included.
release_and_check() {
  bash tools/release.sh && bash tests/install/release_test.sh dist
}
if with_own_tmpdir release_and_check; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

# On request, the README's commands as the first ones in fresh Debian roots (debootstrap; it
# downloads and installs a whole system twice).
if [ -n "${CRIBBAGE_FRESH_DEBIAN:-}" ]; then
  if with_own_tmpdir bash tests/install/fresh_debian_test.sh; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
fi

# The readers of the data files under libFuzzer, each for a bounded time from a fixed seed.
CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
with_own_tmpdir run_ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"

# The headless suites built for wasm32 (32-bit long and pointers), each run whole and shuffled
# under Node; Debian's emcc runs its tools with the Node modules Debian installs.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DCRIBBAGE_NODE_SUITES=ON \
  -DCRIBBAGE_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build-wasm -j"$(nproc)"
with_own_tmpdir run_ctest --test-dir build-wasm --output-on-failure -j"$(nproc)"

# The page in three browser engines, one count each; the screenshots stay in
# build-web/artifacts/ENGINE/.
bash tools/web.sh --build
for engine in chromium firefox webkit; do
  if with_own_tmpdir /usr/bin/python3 tests/web/browser_test.py build-web "$engine"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
# The page as an app: size, start on a slow link, install, offline, policy, touch, scaling.
if with_own_tmpdir /usr/bin/python3 tests/web/app_test.py build-web; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "Total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
