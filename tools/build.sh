#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# Configures and builds everything into build/ (the game, its data files in build/run/, tools,
# tests and benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRIBBAGE_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
