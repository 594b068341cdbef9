#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

# The game's window closed the way a window manager closes it, at one kind of wait: the game,
# in a copy of the run folder under Xvfb, is led to the wait with keys and clicks, checked to be
# there from a screenshot, and sent WM_DELETE_WINDOW. It must end at once with status 0 (1 at a
# fatal message waiting for its key) and leave every data file byte for byte as it was.
#   window_close.sh GAME HELPER RUN_DIR WAIT      (HELPER: wm_delete_window; WAIT: see below)
# Exit status 77: a tool is missing and the test is skipped.
set -euo pipefail

if [ "${WINDOW_CLOSE_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run xdotool import convert sha256sum; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  WINDOW_CLOSE_INSIDE=1 exec timeout 150 xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s '-noreset -screen 0 640x480x24' bash "$0" "$@"
fi

game=$(realpath "$1") helper=$(realpath "$2") rundir=$(realpath "$3") wait=$4
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
files=(CRDDKCRI.dat instrcr.dat TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat)
for file in "${files[@]}"; do cp "$rundir/$file" "$work/"; done
expected=0
if [ "$wait" = fatal-message ]; then
  # No picture file: the error message waits for a key.
  rm "$work/CRDDKCRI.dat"
  files=(instrcr.dat TopTenC.dat TopTenX.dat OptionsC.dat StatsC.dat)
  expected=1
fi
if [ "$wait" = initials ]; then
  # The tenth entry at -1 games: leaving with none won enters the table.
  printf '\377\377' | dd of="$work/TopTenC.dat" bs=1 seek=58 conv=notrunc status=none
fi
cd "$work"
before=$(sha256sum "${files[@]}")

fail() { echo "FAILED ($wait): $*"; exit 1; }
colour() {
  import -window root shot.png
  convert shot.png -format "%[hex:p{$1,$2}]" info:
}
# Waits until the pixel at (x, y) has the colour (RRGGBB), for what the screen should show.
expect() {
  for _ in $(seq 60); do
    [ "$(colour "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  fail "no $4 on the screen: ($1, $2) is $(colour "$1" "$2"), not $3"
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.3; }

readonly Blue=0000AA LightBlue=5555FF Yellow=FFFF55 Cyan=00AAAA Red=AA0000 Grey=AAAAAA Brown=AA5500

"$game" >game.out 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1) || true
[ -n "$window" ] || fail "no window: $(cat game.out)"
xdotool windowfocus "$window"

title() { expect 0 240 "$Grey" "table frame"; expect 268 360 "$Cyan" "title page without its menu"; }
menu() { title; key space; expect 268 360 "$LightBlue" "menu on the title page"; }
lay_cards() { menu; click 300 358; expect 35 441 "$Blue" '"LAY CARDS" message'; }
laying_away() { lay_cards; click 90 382; expect 35 376 "$Yellow" "LAY AWAY CARDS pressed"; }
play() {
  laying_away; click 230 400; click 230 400
  expect 390 400 "$Cyan" "hand of four"; expect 35 441 "$Blue" '"PLAY A CARD" message'
}
instructions() { menu; click 300 374; expect 60 48 "$Blue" "instructions frame"; }
# Plays the hand out, a card a turn where one fits and GO where none does, until the crib lies
# face up under "CRIB HAND": the last count of the show and the wait after it.
show() {
  play
  local start=$SECONDS
  until [ "$(colour 35 441)" = "$Brown" ] && [ "$(colour 28 290)" = FFFFFF ] &&
        [ "$(colour 30 260)" = FFFFFF ]; do
    [ $((SECONDS - start)) -lt 120 ] || fail "the show never came"
    click 90 398
    for x in 230 246 262 278 330; do click "$x" 400; done
    click 90 398
    click 45 430
  done
}

case "$wait" in
  title) title ;;
  menu) menu ;;
  lay-cards) lay_cards ;;
  laying-away) laying_away ;;
  rearranging) lay_cards; click 90 414; expect 35 409 "$Yellow" "REARRANGE CARDS pressed" ;;
  show-table) lay_cards; click 80 430; expect 64 425 "$Yellow" "SHOW pressed" ;;
  in-game-menu) lay_cards; click 130 430; expect 33 40 "$LightBlue" "menu over the play box" ;;
  play) play ;;
  choosing-a-card) play; click 90 398; expect 35 393 "$Yellow" "PLAY A CARD pressed" ;;
  show) show ;;
  instructions) instructions ;;
  after-text-screen) instructions; key Return; expect 268 360 "$LightBlue" "menu after the text screen" ;;
  big-winners) menu; click 300 390; expect 164 96 "$Red" "top-ten frame" ;;
  initials) menu; click 300 422; expect 164 144 "$Red" "congratulations frame"
            expect 164 96 000000 "congratulations screen" ;;
  fatal-message) expect 320 240 000000 "the error message in text mode"; sleep 0.5 ;;
  *) fail "no such wait" ;;
esac

kill -0 "$pid" 2>/dev/null || fail "the game ended before its window was closed"
"$helper" "$window" || fail "WM_DELETE_WINDOW could not be sent"
start=$(date +%s%N)
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.02
done
took=$(( ($(date +%s%N) - start) / 1000000 ))
kill -0 "$pid" 2>/dev/null && fail "still running ${took} ms after the window was closed"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq "$expected" ] || fail "exit status $status, not $expected: $(cat game.out)"
[ "$(sha256sum "${files[@]}")" = "$before" ] || fail "a data file changed"
leftover=$(compgen -G '.cribbage-rewrite.*' || true)
[ -z "$leftover" ] || fail "$leftover left behind"
echo "passed ($wait): ended ${took} ms after the window was closed, status $expected, data files unchanged"
