#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Builds the game as a web page: build-web/site/ holds every file a web host serves (copy it to
# any static host), and nothing of the build. Then serves that folder on http://127.0.0.1:$PORT/
# (8000 unless PORT is set). With --build it only builds. WEB_PATH is the path of the host the
# site will be served under (/ unless set), which names the installed app, so that copies under
# paths of their own install as apps of their own. The picture file, the instructions, the icons
# and the install dialog's screenshots are made by the native build's tools in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh web

if [ ! -f build/CMakeCache.txt ]; then
  # A build folder made here has no tests (their libraries are not installed yet); tools/test.sh
  # adds them.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_TESTS=OFF >/dev/null
fi
cmake --build build -j"$(nproc)" --target run_pictures run_instructions run_topten \
  run_screenshots

# Debian's emcc runs its JavaScript tools with the Node modules Debian installs.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DCRIBBAGE_NATIVE_BUILD="$PWD/build" \
  -DCRIBBAGE_WEB_PATH="${WEB_PATH:-/}" >/dev/null
cmake --build build-web -j"$(nproc)"
# Each file as sent by a host that compresses nothing, and gzipped.
(cd build-web/site && for file in *; do
  printf '%9d %9d %s\n' "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)" "$file"; done)

[ "${1:-}" = --build ] && exit 0
port=${PORT:-8000}
echo "Serving the game on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
