// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "game_window.h"

#include "tests/support/topten_file.h"
#include "tests/support/window.h"

#include <cstdint>

namespace game_window {

namespace {

// Plays the game in a real window from shell scripts, then judges the run by the files it leaves.
// The pieces form one shell program, joined in order: ToTheMenu starts the game, the controls
// define the functions the play calls, OneWholeGame plays until a side has won, and TypeInitials
// enters the name and records the exit status. SetUp keeps the prepared tables in Before, for
// comparison with those on disk after the game.
constexpr std::uint32_t LightBlue = 0x5555FF, Yellow = 0xFFFF55;

// The whole game of PlayAWholeGame, after ToTheMenu and the controls, before TypeInitials; it
// gives up after game_seconds.
const char *const OneWholeGame = R"SH(
sound_item
sleep 0.6      # its row flashes
new_game_item
board_holes="500,59 518,59 580,59 562,59"  # each side's start and game holes
new_board=5555FF5555FFFFFF55FFFF55          # every peg at its start
# The side whose front peg stands in the game hole (its start hole empty) on a board whose holes
# show the colours given, or "new" when every peg is at its start.
side_shown() {
  case "$1$2$3$4" in
    AA00005555FF*) echo PLAYER ;;
    *AA0000FFFF55) echo HOUSE ;;
    $new_board) echo new ;;
  esac
}
# The end of the game is watched apart from the play, so that no step of the play however slow
# misses it: from the moment a side's front peg stands in the game hole until the next game
# resets the board, a second or more. Each look reads the holes alone (no picture written); the
# last whole picture of the ended board, with the final totals, is kept in final.png, and once
# the board is reset winner.txt names the side.
watch_the_end() {
  holes=$(pixel_format $(size) $board_holes)
  ended=
  while kill -0 $pid 2>/dev/null; do
    shown=$(side_shown $(import -window "$wid" -depth 8 -format "$holes" info: 2>/dev/null))
    case $shown in
      PLAYER|HOUSE) import -window "$wid" watch.png 2>/dev/null &&
                      [ "$(side_shown $(convert watch.png -format "$holes" info:))" = $shown ] &&
                      mv watch.png final.png && ended=$shown ;;
      new) if [ -n "$ended" ]; then
             echo $ended > winner.new && mv winner.new winner.txt
             return
           fi ;;
    esac
    sleep 0.1
  done
}
watch_the_end &
watcher=$!
# $board the start and game holes, $waiting what the game waits for, $cards the fan's cards (up
# to 4).
look() {
  set -- $(colours $board_holes 35,441 57,447 65,447 35,392 332,400 348,400 364,400 380,400)
  board=$1$2$3$4
  waiting=nothing
  [ "$5$7" = 0000AAFFFFFF ] && waiting=lay-away  # "   LAY CARDS   " (its L)
  [ "$5$6" = 0000AAFFFFFF ] && waiting=turn      # "  PLAY A CARD  " (its P)
  [ "$5" = AA00AA ] && waiting=aside             # why a stray key was refused, over it
  [ "$8" = FFFF55 ] && waiting=card              # PLAY A CARD pressed
  cards=0
  for edge in $9 ${10} ${11} ${12}; do           # the right edges of fans of 1 to 4 cards
    [ $edge = 00AAAA ] || cards=$((cards + 1))
  done
}
play_a_card() {
  for place in $(seq 1 $cards); do
    held=$cards
    card $place
    sleep 0.2  # the card's tone comes before the fan is drawn again
    look
    [ $cards -lt $held ] && return
  done
}
deadline=$(($(date +%s) + game_seconds))
hands=0
scored=
while :; do
  [ "$(date +%s)" -lt $deadline ] ||
    fail "no game ended within $game_seconds s (waiting for: $waiting)"
  look
  # Within a game no peg goes back to its start: a board set anew after a score is the next
  # game's, whose first lay-away ends the play.
  [ $board != $new_board ] && scored=yes
  [ -n "$scored" ] && [ $waiting = lay-away ] && [ $board = $new_board ] && break
  case $waiting in
    lay-away) hands=$((hands + 1))
              cp shot.png hand$hands.png  # the totals and the dealer as the hand begins
              lay_away_button; card 1; card 1 ;;
    turn) play_button ;;
    aside) xdotool key x; sleep 0.3 ;;  # the table used again: the message back
    card) play_a_card
          play_button
          look
          [ $waiting = card ] && go_button ;;
    *) sleep 0.1 ;;
  esac
done
for try in $(seq 1 80); do
  [ -s winner.txt ] && break
  sleep 0.25
done
[ -s winner.txt ] || fail "the next game began, and the end of the last was never seen"
wait $watcher
shot_when nextgame 500,59=5555FF 518,59=5555FF 580,59=FFFF55 562,59=FFFF55
menu_button
until_shows 33 60 5555FF "menu over the play box"
exit_item
)SH";

} // namespace

// Comes first in a script, since it holds the interpreter line and sets pid and wid for the later
// pieces. fail leaves its reason in status.txt, which Run prints; watcher is unset until the play
// starts and expands to nothing. click takes the game's own coordinates and lands inside the
// doubled pixel: 200 150 becomes 401 301 in the window. The focus is set before the first key
// because xdotool key types into the focused window.
const char *const ToTheMenu = R"SH(#!/bin/sh
cd "$1"
# The game's command line: options.txt, when the test left one.
"$2" $(cat options.txt 2>/dev/null) > out.txt 2> err.txt &
pid=$!
fail() { kill $pid $watcher 2>/dev/null; echo "$*" > status.txt; exit 1; }
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || fail "no window"
click() {
  xdotool mousemove --window "$wid" $(($1 * 2 + 1)) $(($2 * 2 + 1)) click 1
  sleep 0.3
}
until_shows 0 240 AAAAAA "title page"
xdotool windowfocus --sync "$wid"
xdotool key space
until_shows 268 360 5555FF "menu"
)SH";

// Keyboard versions of functions that OneWholeGame calls by name, with card 1 pressing the digit
// 1. The play also calls sound_item and lay_away_button, so the controls given to PlayAWholeGame
// must define those as well.
const char *const KeyPresses = R"SH(
press() {
  xdotool key "$1"
  sleep 0.3
}
new_game_item() { press n; }
card() { press $1; }
play_button() { press p; }
go_button() { press g; }
menu_button() { press m; }
exit_item() { press e; }
)SH";

// Each frame must be on the screen before its keys are sent. The initials go in as a, b and a
// shifted C, and the table is expected to hold ABC. The game is a child of this shell, so wait
// yields its exit status, the last thing written.
const char *const TypeInitials = R"SH(
until_shows 164 144 AA0000 "congratulations frame"
sleep 0.3
xdotool type --delay 150 "ab"
xdotool key --delay 150 shift+c
import -window "$wid" initials.png
xdotool key Return
until_shows 164 96 AA0000 "top-ten frame"
xdotool key Return
wait $pid
echo $? > status.txt
)SH";

void GameWindowTopTen::SetUp() {
    if (!support::CanDriveWindows()) {
        GTEST_SKIP() << "xvfb-run, xdotool or imagemagick is not installed";
    }
    for (const char *Table : {"TopTenC.dat", "TopTenX.dat"}) {
        // A reference into Before, so the change to the two bytes below is kept there too and
        // later comparisons start from exactly what the game was given.
        std::vector<unsigned char> &Bytes = Before[Table];
        Bytes = support::ReadBytes(Dir / Table);
        ASSERT_GE(Bytes.size(), 60u);
        Bytes[58] = Bytes[59] = 0xFF;
        support::WriteBytes(Dir / Table, Bytes);
    }
}

// Seconds limits the whole script. A failed ASSERT returns from Run alone, so PlayAWholeGame
// checks winner.txt itself before relying on it.
void GameWindowTopTen::Run(const std::string &Script, int Seconds) {
    ASSERT_EQ(support::RunUnderXvfb(Script, Dir, CRIBBAGE_GAME, Seconds), 0)
        << support::ReadFile(Dir / "status.txt") << support::ReadFile(Dir / "err.txt");
    EXPECT_EQ(support::ReadFile(Dir / "status.txt"), "0\n") << "EXIT GAME ends with status 0";
}

void GameWindowTopTen::PlayAWholeGame(const std::string &Controls, const std::string &Table) {
    // game_seconds must be set ahead of OneWholeGame, which computes its deadline from it. The 90
    // seconds on top cover the menu, the wait of up to 20 seconds for winner.txt and the initials,
    // so that the script can report its own reason before the outer limit.
    Run(ToTheMenu + Controls + "game_seconds=" + std::to_string(WholeGameSeconds) + "\n" +
            OneWholeGame + TypeInitials,
        WholeGameSeconds + 90);
    const std::string winner = support::ReadFile(Dir / "winner.txt");
    ASSERT_TRUE(winner == "PLAYER\n" || winner == "HOUSE\n") << winner;
    {
        const support::WindowShot next(Dir / "nextgame.png");
        EXPECT_EQ(next.At(500, 59), LightBlue) << "the next game: the player's pegs at the start";
        EXPECT_EQ(next.At(518, 59), LightBlue);
        EXPECT_EQ(next.At(580, 59), Yellow) << "and the house's";
        EXPECT_EQ(next.At(562, 59), Yellow);
    }
    EXPECT_EQ(TableProblem(winner == "PLAYER\n" ? 1 : 0, Table), "") << winner;
    // A game may write only to the table it was played for; the other must still match byte for
    // byte.
    for (const auto &[Other, Bytes] : Before) {
        if (Other != Table) {
            EXPECT_TRUE(support::ReadBytes(Dir / Other) == Bytes) << Other << " changed";
        }
    }
}

std::string GameWindowTopTen::TableProblem(int Won, const std::string &Table) const {
    // at throws for a table that SetUp did not load, where the index operator would not compile in
    // a const method.
    return support::TopTenProblem(Before.at(Table), support::ReadBytes(Dir / Table), Won, "ABC");
}

} // namespace game_window
