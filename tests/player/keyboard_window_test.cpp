// One whole game played with the keyboard alone in the real window on a virtual X display: every
// choice a real X11 key event from xdotool, the table read back from screenshots.
#include "tests/support/folders.h"
#include "tests/support/topten_file.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int GameSeconds = 420;

// $1 the run folder, $2 the game. Points are table pixels; the window shows them twice as big.
// The player's part is played blindly whenever the message row asks for it, with keys only: L
// and the first card (1) twice, after H once; P, the card places from the left until a card
// leaves the fan, P again, and G when no card fitted. The game is over when a side's front peg
// stands in the game hole; at the next game's lay-away M opens the menu and E leads to the
// initials.
const char *Script = R"SH(#!/bin/sh
cd "$1"
"$2" > out.txt 2> err.txt &
pid=$!
fail() { kill $pid 2>/dev/null; echo "$*" > status.txt; exit 1; }
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || fail "no window"
# The colours of the table pixels given as x,y: RRGGBB, each followed by a blank.
colours() {
  import -window "$wid" shot.png
  format=""
  for point in "$@"; do
    format="$format%[hex:u.p{$((${point%,*} * 2 + 1)),$((${point#*,} * 2 + 1))}] "
  done
  convert shot.png -format "$format" info:
}
until_shows() {
  for i in $(seq 1 40); do
    [ "$(colours "$1,$2")" = "$3 " ] && return
    sleep 0.25
  done
  fail "no $4 on the screen after ten seconds"
}
press() {
  xdotool key "$1"
  sleep 0.3
}
until_shows 0 240 AAAAAA "title page"
xdotool windowfocus --sync "$wid"
press space
until_shows 268 360 5555FF "menu"
press s        # SOUND ON/OFF
sleep 0.6      # its row flashes
press n        # NEW GAME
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
  [ "$8" = FFFF55 ] && waiting=card              # PLAY A CARD pressed
  cards=0
  for edge in $9 ${10} ${11} ${12}; do           # the right edges of fans of 1 to 4 cards
    [ $edge = 00AAAA ] || cards=$((cards + 1))
  done
}
play_a_card() {
  for place in $(seq 1 $cards); do
    held=$cards
    press $place
    sleep 0.2  # the card's tone comes before the fan is drawn again
    look
    [ $cards -lt $held ] && return
  done
}
deadline=$(($(date +%s) + game_seconds))
winner=
hinted=
new_board=5555FF5555FFFFFF55FFFF55  # every peg at its start
while :; do
  [ "$(date +%s)" -lt $deadline ] ||
    fail "no game ended within $game_seconds s (winner: ${winner:-none}, waiting for: $waiting)"
  look
  [ -n "$winner" ] && [ $waiting = lay-away ] && [ $board = $new_board ] && break
  case $waiting in
    lay-away) if [ -z "$hinted" ]; then
                press h
                sleep 0.5
                import -window "$wid" hint.png
                hinted=yes
              fi
              press l; press 1; press 1 ;;
    turn) press p ;;
    card) play_a_card
          press p
          look
          [ $waiting = card ] && press g ;;
    *) sleep 0.1 ;;
  esac
done
echo $winner > winner.txt
import -window "$wid" nextgame.png
press m
until_shows 33 60 5555FF "menu over the play box"
press e        # EXIT GAME
until_shows 164 144 AA0000 "congratulations frame"
sleep 0.3
xdotool type --delay 150 "ab"
xdotool key --delay 150 shift+c
xdotool key Return
until_shows 164 96 AA0000 "top-ten frame"
xdotool key Return
wait $pid
echo $? > status.txt
)SH";

constexpr std::uint32_t LightMagenta = 0xFF55FF, LightBlue = 0x5555FF, Yellow = 0xFFFF55;

TEST(KeyboardWindow, AWholeGamePlayedWithKeysAlone) {
    if (!support::OnPath("xvfb-run") || !support::OnPath("xdotool") || !support::OnPath("import")) {
        GTEST_SKIP() << "xvfb-run, xdotool or imagemagick is not installed";
    }
    const support::RunFolder Folder;
    const fs::path &Dir = Folder.Path();
    // Any session enters this table: its tenth entry is at -1 games.
    std::vector<unsigned char> Before = support::ReadBytes(Dir / "TopTenC.dat");
    ASSERT_GE(Before.size(), 60u);
    Before[58] = Before[59] = 0xFF;
    support::WriteBytes(Dir / "TopTenC.dat", Before);

    ASSERT_EQ(support::RunUnderXvfb("game_seconds=" + std::to_string(GameSeconds) + "\n" + Script,
                                    Dir, CRIBBAGE_GAME, GameSeconds + 90),
              0)
        << support::ReadFile(Dir / "status.txt") << support::ReadFile(Dir / "err.txt");
    const fs::path Shots = support::ArtifactsDir() / "keyboard_window";
    fs::create_directories(Shots);
    for (const char *Shot : {"hint.png", "nextgame.png"}) {
        if (fs::exists(Dir / Shot)) {
            fs::copy_file(Dir / Shot, Shots / Shot, fs::copy_options::overwrite_existing);
        }
    }
    EXPECT_EQ(support::ReadFile(Dir / "status.txt"), "0\n") << "EXIT GAME ends with status 0";
    const std::string Winner = support::ReadFile(Dir / "winner.txt");
    ASSERT_TRUE(Winner == "PLAYER\n" || Winner == "HOUSE\n") << Winner;
    {
        const support::WindowShot Hint(Dir / "hint.png");
        EXPECT_GT(Hint.Count(223, 330, 415, 478, LightMagenta), 300) << "two cards framed by H";
        EXPECT_EQ(Hint.Count(0, 0, 639, 329, LightMagenta), 0) << "a frame beyond the fan";
    }
    {
        const support::WindowShot Next(Dir / "nextgame.png");
        EXPECT_EQ(Next.At(500, 59), LightBlue) << "the next game: the player's pegs at the start";
        EXPECT_EQ(Next.At(562, 59), Yellow) << "and the house's";
    }
    EXPECT_EQ(support::TopTenProblem(Before, support::ReadBytes(Dir / "TopTenC.dat"),
                                     Winner == "PLAYER\n" ? 1 : 0, "ABC"),
              "");
}

} // namespace
