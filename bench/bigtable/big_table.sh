#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# What a top-ten table followed by a huge sparse tail (as `truncate -s 10G TopTenC.dat` makes
# one) costs the game in its window: the time from the key to the table shown and the most
# memory held, for BIG WINNERS and for a save at EXIT GAME (from the Enter after the initials to
# the new table shown), and the room the table takes on the disk before and after the save.
#   bash bench/bigtable/big_table.sh [BUILD_FOLDER] [SIZE]    (SIZE as truncate takes it: 10G)
# Run it inside a virtual display of 640 x 480 pixels or a little more, so that the window shows
# the picture at its own size: xvfb-run -a -s '-screen 0 800x600x24' bash bench/bigtable/...
# A limit set beforehand (ulimit -v) holds for the game.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-10G}

run=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$run"' EXIT
cp "$build"/run/*.dat "$run"
cd "$run"
# The tenth entry at -1 games, so that a session of none enters the table.
printf '\377\377' | dd of=TopTenC.dat bs=1 seek=58 conv=notrunc status=none
truncate -s "$size" TopTenC.dat

now() { date +%s.%N; }
# The colour of a picture pixel of the window, as "srgb(R,G,B)".
pixel() { import -window "$wid" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o 'srgb([0-9,]*)'; }
# Waits until the text screen's frame is red in the cell's row (3: the top ten; 6: the
# congratulations), and prints the seconds since $1; fails when the game ends first.
red_row() {
  local since=$1 row=$2
  until [ "$(pixel 324 $((40 + 16 * row + 8)))" = "srgb(170,0,0)" ]; do
    if ! kill -0 "$game" 2>/dev/null; then
      echo "the game ended after $(took "$since")" >&2
      return 1
    fi
    sleep 0.05
  done
  took "$since"
}
# The game that ended before it showed what was awaited: its status and what it said.
ended() {
  local status=0
  wait "$game" || status=$?
  game=
  echo "the game ended with status $status: $(cat game.err)"
  exit 1
}
took() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f s", b - a }'; }
# The most memory the game held since the last reset, and a new start for the next measure.
peak() {
  awk '/VmHWM/ { printf "%.0f MB", $2 / 1024 }' "/proc/$game/status"
  echo 5 >"/proc/$game/clear_refs"
}
# Presses the key; says how long it took until the text screen's frame stood in the row, and
# the most memory held meanwhile.
measure() {
  local start shown
  start=$(now)
  xdotool key "$1"
  shown=$(red_row "$start" "$2") || ended
  echo "$3 after $shown, $(peak) at most"
}
disk() { du -h --apparent-size TopTenC.dat | cut -f1 | tr -d '\n'; echo -n " long, $(du -h TopTenC.dat | cut -f1) on the disk"; }

echo "table: $(disk)"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/cribbage" >/dev/null 2>game.err &
game=$!
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
xdotool windowfocus --sync "$wid"
sleep 2
xdotool key space
sleep 1
measure b 3 "BIG WINNERS: the table shown"
xdotool key Return
sleep 1
measure e 6 "EXIT GAME: the initials asked for"
xdotool type abc
measure Return 3 "the save: the new table shown"
xdotool key Return
status=0
wait "$game" || status=$?
game=
echo "the game ended with status $status; table: $(disk)"
