#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Sets everything up, builds into build/ and runs the whole test suite; then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, the fuzz targets for a
# bounded time in build-fuzz/, the headless suites as wasm32 programs under Node in build-wasm/,
# and the web page (build-web/) played in Chromium, Firefox and WebKit.
set -euo pipefail
cd "$(dirname "$0")/.."
# The browser tests' modules are imported from the tree, which they leave as it was.
export PYTHONDONTWRITEBYTECODE=1

# What the summary at the end gives: the counts, the name of each test that failed, and each
# stage's time.
passed=0 failed=0 skipped=0
failures=() times=()
summary() {
  echo
  echo "Stage times:"
  local line
  for line in "${times[@]}"; do
    echo "  $line"
  done
  for line in "${failures[@]}"; do
    echo "FAILED: $line"
  done
  echo "Total: $passed passed, $failed failed, $skipped skipped"
}
trap summary EXIT

# Runs a stage (a command and its arguments) and keeps its time under the given name. A stage
# that fails stops the test command, after the summary, unless it is a test, which is counted.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  times+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
  if [ "$status" -ne 0 ]; then
    failures+=("$name (status $status)")
    failed=$((failed + 1))
  fi
  return "$status"
}

# ctest with the given arguments; its tests are counted (skipped ones apart) and each one that
# failed is named in the summary, after the build folder (the value of --test-dir).
run_ctest() {
  local log build=$2
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log" || true
  local total fails skips name
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  fails=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -1)
  skips=$(sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$log" | grep -c '(Skipped)$' || true)
  if [ -z "$total" ]; then
    failures+=("$build: ctest gave no result")
    failed=$((failed + 1))
  fi
  while read -r name; do
    failures+=("$build: $name")
  done < <(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]*[0-9]* - \(.*\) ([^)]*)$/\1/p' "$log")
  rm -f "$log"
  passed=$((passed + ${total:-0} - ${fails:-0} - skips)) failed=$((failed + ${fails:-0}))
  skipped=$((skipped + skips))
}

# One test program (a command and its arguments), counted by its exit status: 0 passed, 77
# skipped (what it needs is not there), any other failed, then named in the summary.
run_one() {
  local status=0
  "$@" || status=$?
  case $status in
    0) passed=$((passed + 1)) ;;
    77) skipped=$((skipped + 1)) ;;
    *) failed=$((failed + 1)) failures+=("$* (status $status)") ;;
  esac
}

# Runs a suite with a temporary folder of its own (TMPDIR): what the suite leaves there is listed
# and counted as a failure. Its status is the suite's. It also gets a runtime folder of its own,
# as a desktop session has (XDG_RUNTIME_DIR), where the sound libraries keep their sockets
# instead of leaving pulse-* folders in the temporary one, and a cache folder of its own
# (XDG_CACHE_HOME) for what Mesa and the window manager of the window tests keep there.
with_own_tmpdir() {
  local dir runtime status=0
  dir=$(mktemp -d)
  runtime=$(mktemp -d)
  # Open to every user as /tmp is: some tests run the game as another user in folders made here.
  chmod 755 "$dir"
  TMPDIR=$dir XDG_RUNTIME_DIR=$runtime XDG_CACHE_HOME=$runtime/cache "$@" || status=$?
  if [ -n "$(ls -A "$dir")" ]; then
    echo "Left in the temporary folder by $*:" >&2
    (cd "$dir" && find . -mindepth 1 | sort | head -50) >&2
    failed=$((failed + 1)) failures+=("$*: left files in its temporary folder")
  fi
  rm -rf "$dir" "$runtime"
  return "$status"
}

stage setup bash tools/setup.sh
stage "native build" bash tools/build.sh
stage "native tests" with_own_tmpdir run_ctest --test-dir build --output-on-failure -j"$(nproc)"

asan_build() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_SANITIZE=ON >/dev/null &&
    cmake --build build-asan -j"$(nproc)"
}
stage "sanitizers build" asan_build
# Programs under an X server run without leak detection (see tests/support/sanitizer-x11).
PATH="$PWD/tests/support/sanitizer-x11:$PATH" UBSAN_OPTIONS=print_stacktrace=1 \
  stage "sanitizers tests" with_own_tmpdir run_ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The release: every artifact in dist/ (tools/release.sh), checked as a user and a packager
# take them, lintian --pedantic included.
release_and_check() {
  bash tools/release.sh && bash tests/install/release_test.sh dist
}
stage release with_own_tmpdir run_one release_and_check

# On request, the README's commands as the first ones in fresh Debian roots (debootstrap; it
# downloads and installs a whole system twice).
if [ -n "${CRIBBAGE_FRESH_DEBIAN:-}" ]; then
  stage "fresh Debian" with_own_tmpdir run_one bash tests/install/fresh_debian_test.sh
fi

# The readers of the data files under libFuzzer, each for a bounded time from a fixed seed, in
# folders of their own in memory (/dev/shm) where there is one.
fuzz_build() {
  CC=clang-14 CXX=clang++-14 cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build-fuzz -j"$(nproc)"
}
stage "fuzz build" fuzz_build
fuzz_tmp=/tmp
[ -d /dev/shm ] && fuzz_tmp=/dev/shm
TMPDIR=$fuzz_tmp stage fuzz with_own_tmpdir run_ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"

# The headless suites built for wasm32 (32-bit long and pointers), each run whole and shuffled
# under Node; Debian's emcc runs its tools with the Node modules Debian installs.
export NODE_PATH=/usr/share/nodejs
wasm_build() {
  emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DCRIBBAGE_NODE_SUITES=ON \
    -DCRIBBAGE_NATIVE_BUILD="$PWD/build" >/dev/null &&
    cmake --build build-wasm -j"$(nproc)"
}
stage "wasm32 build" wasm_build
stage "wasm32 tests" with_own_tmpdir run_ctest --test-dir build-wasm --output-on-failure -j"$(nproc)"

# The page in three browser engines, one count each; the screenshots stay in
# build-web/artifacts/ENGINE/.
stage "web build" bash tools/web.sh --build
for engine in chromium firefox webkit; do
  stage "$engine" with_own_tmpdir run_one /usr/bin/python3 tests/web/browser_test.py build-web "$engine"
done
# The page as an app: size, start on a slow link, install, offline, policy, touch, scaling;
# then a finger on a phone, 200 choices aimed with a fingertip's error.
stage app with_own_tmpdir run_one /usr/bin/python3 tests/web/app_test.py build-web
stage finger with_own_tmpdir run_one /usr/bin/python3 tests/web/finger_test.py build-web

[ "$failed" -eq 0 ]
