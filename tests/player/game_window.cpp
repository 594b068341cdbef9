// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "game_window.h"

#include "tests/support/topten_file.h"
#include "tests/support/window.h"

#include <cstdint>

namespace game_window {

namespace {

constexpr std::uint32_t LightBlue = 0x5555FF, Yellow = 0xFFFF55;

// The whole game of PlayAWholeGame, after ToTheMenu and the controls, before TypeInitials; it
// gives up after game_seconds.
const char *const OneWholeGame = R"SH(
sound_item
sleep 0.6      # its row flashes
new_game_item
# $winner once a side has won, $board the start and game holes, $waiting what the game waits
# for, $cards the fan's cards (up to 4).
look() {
  set -- $(colours 500,59 518,59 580,59 562,59 35,441 57,447 65,447 35,392 \
                   332,400 348,400 364,400 380,400)
  [ "$1$2" = AA00005555FF ] && winner=PLAYER  # the start hole empty, a peg in the game hole
  [ "$3$4" = AA0000FFFF55 ] && winner=HOUSE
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
winner=
hands=0
new_board=5555FF5555FFFFFF55FFFF55  # every peg at its start
while :; do
  [ "$(date +%s)" -lt $deadline ] ||
    fail "no game ended within $game_seconds s (winner: ${winner:-none}, waiting for: $waiting)"
  look
  # The last look at the ended game, before its board is reset, shows its final totals.
  [ -n "$winner" ] && [ $board != $new_board ] && cp shot.png final.png
  [ -n "$winner" ] && [ $waiting = lay-away ] && [ $board = $new_board ] && break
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
echo $winner > winner.txt
shot_when nextgame 500,59=5555FF 518,59=5555FF 580,59=FFFF55 562,59=FFFF55
menu_button
until_shows 33 60 5555FF "menu over the play box"
exit_item
)SH";

} // namespace

const char *const ToTheMenu = R"SH(#!/bin/sh
cd "$1"
# The game's command line: options.txt, when the test left one.
"$2" $(cat options.txt 2>/dev/null) > out.txt 2> err.txt &
pid=$!
fail() { kill $pid 2>/dev/null; echo "$*" > status.txt; exit 1; }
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
        std::vector<unsigned char> &Bytes = Before[Table];
        Bytes = support::ReadBytes(Dir / Table);
        ASSERT_GE(Bytes.size(), 60u);
        Bytes[58] = Bytes[59] = 0xFF;
        support::WriteBytes(Dir / Table, Bytes);
    }
}

void GameWindowTopTen::Run(const std::string &Script, int Seconds) {
    ASSERT_EQ(support::RunUnderXvfb(Script, Dir, CRIBBAGE_GAME, Seconds), 0)
        << support::ReadFile(Dir / "status.txt") << support::ReadFile(Dir / "err.txt");
    EXPECT_EQ(support::ReadFile(Dir / "status.txt"), "0\n") << "EXIT GAME ends with status 0";
}

void GameWindowTopTen::PlayAWholeGame(const std::string &Controls, const std::string &Table) {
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
    for (const auto &[Other, Bytes] : Before) {
        if (Other != Table) {
            EXPECT_TRUE(support::ReadBytes(Dir / Other) == Bytes) << Other << " changed";
        }
    }
}

std::string GameWindowTopTen::TableProblem(int Won, const std::string &Table) const {
    return support::TopTenProblem(Before.at(Table), support::ReadBytes(Dir / Table), Won, "ABC");
}

} // namespace game_window
