#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# What the game costs while nobody touches it, in its window at twice its pixels on a virtual X
# display, side by side with a bare SDL window: the share of one core the process used over a
# span, on the title page, at the table (waiting for the lay-away), on the instructions and on
# the top-ten table (text screens with the blinking cursor). The sound goes to SDL's dummy driver
# unless SDL_AUDIODRIVER names another (its thread runs while the speaker is silent, too).
#   bash bench/idle/idle_cpu.sh [BUILD_FOLDER] [SECONDS_EACH]
# Run it inside a virtual display: xvfb-run -a -s '-screen 0 1600x1200x24' bash bench/idle/...
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
span=${2:-20}
tick=$(getconf CLK_TCK)

# The processor time (user and system, in clock ticks) the process has used.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The share of one core the process uses over the span, as a percentage.
measure() {
  local what=$1 pid=$2 before after
  before=$(ticks "$pid")
  sleep "$span"
  after=$(ticks "$pid")
  awk -v t=$((after - before)) -v hz="$tick" -v s="$span" -v w="$what" \
    'BEGIN { printf "%-28s %5.2f%% of a core\n", w, 100 * t / hz / s }'
}

window() { timeout 20 xdotool search --sync --name "^$1\$" | head -1; }

# A click on a picture pixel (the window shows it twice as big), then the pointer left alone
# out of the way.
click() {
  xdotool mousemove --window "$wid" $(($1 * 2 + 1)) $(($2 * 2 + 1)) click 1
  sleep 0.5
  xdotool mousemove --window "$wid" 1270 950
  sleep 2
}

"$build/bench/bare_window" &
bare=$!
wid=$(window Bare)
sleep 2
measure "bare SDL window" "$bare"
kill "$bare"
wait "$bare" 2>/dev/null || true

run=$(mktemp -d)
cp "$build"/run/*.dat "$run"
cd "$run"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/cribbage" >/dev/null 2>&1 &
game=$!
wid=$(window Cribbage)
sleep 3
measure "title page" "$game"
xdotool windowfocus --sync "$wid"
xdotool key space
sleep 1
click 308 374 # INSTRUCTIONS
measure "instructions (text screen)" "$game"
xdotool key Escape
sleep 1
click 308 390 # BIG WINNERS
measure "top ten (text screen)" "$game"
xdotool key Escape
sleep 1
click 308 358 # NEW GAME
measure "table" "$game"
kill "$game"
wait "$game" 2>/dev/null || true
cd /
rm -rf "$run"
