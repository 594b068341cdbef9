#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# boundary_test.sh CXX SOURCE_DIR OPTION...: each snippet below, compiled as a game source (the
# given options), must fail with an error that names what it used, except the allowed one.
set -uo pipefail
cxx=$1 src=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | what the error must name | the source
cases=(
  "rand|rand|#include <cstdlib>
int f() { return rand(); }"
  "std_rand|rand|#include <cstdlib>
int f() { return std::rand(); }"
  "srand|srand|#include <cstdlib>
void f() { srand(1); }"
  "time|time|#include <ctime>
long f() { return static_cast<long>(time(nullptr)); }"
  "sleep|sleep|#include <unistd.h>
void f() { sleep(1); }"
  "usleep|usleep|#include <unistd.h>
void f() { usleep(1000); }"
  "steady_clock|steady_clock|#include <chrono>
auto f() { return std::chrono::steady_clock::now(); }"
  "system_clock|system_clock|#include <chrono>
auto f() { return std::chrono::system_clock::now(); }"
  "high_resolution_clock|high_resolution_clock|#include <chrono>
auto f() { return std::chrono::high_resolution_clock::now(); }"
  "fopen|fopen|#include <cstdio>
void f() { std::FILE *file = std::fopen(\"TopTenC.dat\", \"rb\"); (void)file; }"
  "open|open|#include <fcntl.h>
int f() { return open(\"TopTenC.dat\", O_RDONLY); }"
  "unlink|unlink|#include <unistd.h>
int f() { return unlink(\"TopTenC.dat\"); }"
  "sdl|SDL_h_|#include <SDL2/SDL.h>
void f() { SDL_Delay(1); }"
  "sdl_part|SDL_stdinc_h_|#include <SDL2/SDL_timer.h>
void f() { SDL_Delay(1); }"
)
allowed='#include "platform/system.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include <algorithm>
#include <memory>
#include <vector>
int f() {
    sys::srand(static_cast<unsigned>(sys::time(nullptr)));
    delay(10);
    std::vector<int> v{sys::rand(), 2, 1};
    std::sort(v.begin(), v.end());
    return v[0];
}'

compile() { # file -> the compiler's messages in file.log, its status
  "$cxx" -std=c++20 -Wall -Wextra -I"$src" "$@" -fsyntax-only "$file" >"$file.log" 2>&1
}

failed=0
for entry in "${cases[@]}"; do
  name=${entry%%|*} rest=${entry#*|}
  expected=${rest%%|*} code=${rest#*|}
  file=$work/$name.cpp
  printf '%s\n' "$code" >"$file"
  if compile "$@"; then
    echo "FAIL $name: compiled"
    failed=1
  elif ! grep -q error "$file.log" || ! grep -q "$expected" "$file.log" ||
    grep -q "No such file\|file not found" "$file.log"; then
    echo "FAIL $name: failed for another reason:"
    cat "$file.log"
    failed=1
  else
    echo "ok   $name: $(grep -m1 error "$file.log")"
  fi
done

file=$work/allowed.cpp
printf '%s\n' "$allowed" >"$file"
if compile "$@"; then
  echo "ok   the platform's own calls compile"
else
  echo "FAIL the platform's own calls do not compile:"
  cat "$file.log"
  failed=1
fi
exit $failed
