// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// One whole game played with the keyboard alone in the real window on a virtual X display: every
// choice a real X11 key event from xdotool, the table read back from screenshots.
#include "game_window.h"
#include "tests/support/folders.h"
#include "tests/support/showcount.h"
#include "tests/support/window.h"

#include "core/gamestate.h"
#include "core/record.h"
#include "display/layout.h"
#include "platform/console.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "textscreens/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The controls of a whole game played with keys only: S and N in the menu; L and the first card
// (1), after H once; P and the card places, each pressed once its digit shows above the fan; G;
// M opens the menu, T shows STATISTICS (kept in statistics.png), Enter leaves it, and E leads to
// the initials. The first card laid away closes the fan up to five digits (digits.png).
const std::string KeyControls = game_window::KeyPresses + std::string(R"SH(
closed=
card() {
  until_shows $((230 + 16 * ($1 - 1))) 319 0000AA "the digit $1 above the fan"
  press $1
  if [ -z "$closed" ]; then
    shot_when digits 310,319=00AAAA 294,319=0000AA  # five digits: the fan closed up
    closed=yes
  fi
}
sound_item() { press s; }
exit_item() {
  press t
  until_shows 164 96 AA0000 "statistics frame"
  sleep 0.5
  import -window "$wid" statistics.png
  press Return
  until_shows 268 360 5555FF "the menu on the title place"
  press e
}
hinted=
lay_away_button() {
  if [ -z "$hinted" ]; then
    press h
    # The frame shows on the left edge of the two cards it marks.
    for try in $(seq 1 80); do
      case "$(colours 223,390 239,390 255,390 271,390 287,390 303,390)" in
        *FF55FF*) break ;;
      esac
      sleep 0.25
    done
    cp shot.png hint.png
    hinted=yes
  fi
  press l
}
)SH");

constexpr std::uint32_t LightMagenta = 0xFF55FF, LightBlue = 0x5555FF, Blue = 0x0000AA;

// The number written in light blue at (x, y) in the 8 x 8 font, as the board's totals are: the
// one whose glyphs the shot shows exactly, -1 when none does.
int NumberAt(const support::WindowShot &Shot, int x, int y) {
    for (int n = 0; n < 200; n++) {
        const std::string Text = std::to_string(n);
        bool Shown = true;
        for (int Cell = 0; Cell < 4 && Shown; Cell++) {
            const unsigned char *Glyph =
                platform::Glyph8x8(Cell < static_cast<int>(Text.size()) ? Text[Cell] : ' ');
            for (int Row = 0; Row < 8; Row++) {
                for (int Column = 0; Column < 8; Column++) {
                    const bool Lit = Glyph[Row] >> (7 - Column) & 1;
                    Shown = Shown && (Shot.At(x + 8 * Cell + Column, y + Row) == LightBlue) == Lit;
                }
            }
        }
        if (Shown) {
            return n;
        }
    }
    return -1;
}

// What the table shows of the game at a moment: who deals (the light blue D) and the totals.
struct Moment {
    bool PlayerDeals;
    int Player, House;
    bool operator==(const Moment &) const = default;
};

Moment MomentOf(const fs::path &Png) {
    const support::WindowShot Shot(Png);
    const bool Player =
        Shot.Count(XPlayerB - 16, YPlayerB + 5, XPlayerB - 9, YPlayerB + 12, LightBlue) > 0;
    return {Player, NumberAt(Shot, XCribBoardB + 24, YCribBoardB - 16),
            NumberAt(Shot, XCribBoardB + 88, YCribBoardB - 16)};
}

// The hands of the game as the table showed them when each began, a hand looked at twice once.
std::vector<Moment> HandsPlayed(const fs::path &Dir) {
    std::vector<Moment> Hands;
    for (int n = 1; fs::exists(Dir / ("hand" + std::to_string(n) + ".png")); n++) {
        const Moment Now = MomentOf(Dir / ("hand" + std::to_string(n) + ".png"));
        if (Hands.empty() || !(Hands.back() == Now)) {
            Hands.push_back(Now);
        }
    }
    return Hands;
}

// The statistics file after the game: every item from the hands the table showed.
void CheckRecord(const fs::path &Dir, bool Won) {
    int Driver = DETECT, Mode = 0;
    initgraph(&Driver, &Mode, "");
    SetTableOrigin();
    SetLayoutValues();
    closegraph();
    const std::vector<Moment> Hands = HandsPlayed(Dir);
    const Moment End = MomentOf(Dir / "final.png");
    ASSERT_FALSE(Hands.empty());
    ASSERT_EQ(End.Player >= 121, Won) << "the final totals: " << End.Player << " : " << End.House;
    ASSERT_EQ(End.House >= 121, !Won);
    std::int64_t Dealt = 0, Pone = 0, DealerPoints = 0, PonePoints = 0, MostInAHand = 0;
    for (size_t i = 0; i < Hands.size(); i++) {
        SCOPED_TRACE("hand " + std::to_string(i + 1));
        ASSERT_GE(Hands[i].Player, 0) << "a total could not be read";
        ASSERT_GE(Hands[i].House, 0);
        const Moment &Next = i + 1 < Hands.size() ? Hands[i + 1] : End;
        if (i + 1 < Hands.size()) {
            EXPECT_NE(Next.PlayerDeals, Hands[i].PlayerDeals) << "the deal alternates";
        }
        const int Points = Next.Player - Hands[i].Player;
        EXPECT_GE(Points, 0);
        (Hands[i].PlayerDeals ? Dealt : Pone)++;
        (Hands[i].PlayerDeals ? DealerPoints : PonePoints) += Points;
        MostInAHand = std::max<std::int64_t>(MostInAHand, Points);
    }
    Record Counts;
    const std::vector<unsigned char> Bytes = support::ReadBytes(Dir / StatisticsFile);
    ASSERT_TRUE(DecodeRecord(std::string(Bytes.begin(), Bytes.end()), Counts));
    const LevelRecord &L = Counts.Levels[0];
    EXPECT_EQ(L.Games, 1);
    EXPECT_EQ(L.Won, Won ? 1 : 0);
    EXPECT_EQ(L.Lost, Won ? 0 : 1);
    EXPECT_EQ(L.Abandoned, 1) << "the next game, left at EXIT GAME";
    EXPECT_EQ(L.Run, L.Won);
    EXPECT_EQ(L.LongestRun, L.Won);
    EXPECT_EQ(L.SkunksGiven, Won && End.House < SkunkLine ? 1 : 0);
    EXPECT_EQ(L.SkunksTaken, !Won && End.Player < SkunkLine ? 1 : 0);
    EXPECT_EQ(L.DealerHands, Dealt);
    EXPECT_EQ(L.PoneHands, Pone);
    EXPECT_EQ(L.DealerPegging + L.DealerHand + L.DealerCrib, DealerPoints);
    EXPECT_EQ(L.PonePegging + L.PoneHand, PonePoints);
    ASSERT_GE(L.BestHand.Points, 0) << "the first hand's show came";
    int Hand[6] = {0};
    std::copy(L.BestHand.Cards, L.BestHand.Cards + 5, Hand + 1);
    EXPECT_EQ(DetailedShowCount(PlayerSide, Hand), L.BestHand.Points) << "its cards count it";
    EXPECT_LE(L.BestHand.Points, L.DealerHand + L.PoneHand);
    if (L.BestCrib.Points >= 0) {
        std::copy(L.BestCrib.Cards, L.BestCrib.Cards + 5, Hand + 1);
        EXPECT_EQ(DetailedShowCount(CribSide, Hand), L.BestCrib.Points);
        EXPECT_LE(L.BestCrib.Points, L.DealerCrib);
    }
    EXPECT_LE(L.BestPegging, MostInAHand);
    EXPECT_GE(L.BestPegging * (Dealt + Pone), L.DealerPegging + L.PonePegging);
    EXPECT_EQ(L.LayAways, Dealt + Pone);
    EXPECT_EQ(L.RecentGaps.size(), std::min<size_t>(Hands.size(), NumRecentGaps));
    const std::int64_t Recent =
        std::accumulate(L.RecentGaps.begin(), L.RecentGaps.end(), std::int64_t{0});
    EXPECT_TRUE(Hands.size() > NumRecentGaps ? L.GapTotal >= Recent : L.GapTotal == Recent);
    for (std::int64_t Gap : L.RecentGaps) {
        EXPECT_GE(Gap, 0);
        EXPECT_LT(Gap, 30 * 45540) << "no lay-away gives up more than a hand is worth";
    }
    EXPECT_EQ(EncodeRecord({{L, {}}}), EncodeRecord(Counts)) << "the expert level untouched";
}

// The STATISTICS page the window showed before EXIT GAME (when the game then left was not yet
// counted as abandoned) is the page the screen draws from the file, pixel for pixel but for
// the row of the text cursor.
void CheckStatisticsShown(const fs::path &Dir) {
    Record Counts;
    const std::vector<unsigned char> Bytes = support::ReadBytes(Dir / StatisticsFile);
    ASSERT_TRUE(DecodeRecord(std::string(Bytes.begin(), Bytes.end()), Counts));
    Counts.Levels[0].Abandoned--;
    const support::TempFolder Folder;
    const std::string Text = EncodeRecord(Counts);
    support::WriteBytes(StatisticsFile, {Text.begin(), Text.end()});
    headless::Reset();
    ClearGameState();
    textmode(C80);
    headless::QueueKey(headless::NowMs(), 13);
    ShowStatistics();
    ASSERT_TRUE(headless::SavePng("drawn.png"));
    support::RgbPicture Drawn;
    ASSERT_TRUE(support::ReadPng("drawn.png", Drawn));
    const support::WindowShot Shown(Dir / "statistics.png");
    constexpr int CursorRowTop = 40 + 16 * 19, CursorRowBottom = CursorRowTop + 15;
    int Differ = 0;
    for (int y = 0; y < 480; y++) {
        for (int x = 0; x < 640 && (y < CursorRowTop || y > CursorRowBottom); x++) {
            Differ += Drawn.At(x, y) != Shown.At(x, y);
        }
    }
    EXPECT_EQ(Differ, 0) << "the window's STATISTICS page is not the record's";
    EXPECT_GT(Shown.Count(176, 136, 460, 320, 0xAAAAAA), 1000) << "no text on the page";
}

class KeyboardWindow : public game_window::GameWindowTopTen {};

TEST_F(KeyboardWindow, AWholeGamePlayedWithKeysAlone) {
    PlayAWholeGame(KeyControls);
    const fs::path Shots = support::ArtifactsDir() / "keyboard_window";
    fs::create_directories(Shots);
    for (const char *Shot : {"hint.png", "digits.png", "nextgame.png", "initials.png", "final.png",
                             "statistics.png"}) {
        if (fs::exists(Dir / Shot)) {
            fs::copy_file(Dir / Shot, Shots / Shot, fs::copy_options::overwrite_existing);
        }
    }
    const support::WindowShot Hint(Dir / "hint.png");
    EXPECT_GT(Hint.Count(223, 330, 415, 478, LightMagenta), 300) << "two cards framed by H";
    EXPECT_EQ(Hint.Count(0, 0, 639, 329, LightMagenta), 0) << "a frame beyond the fan";
    CheckRecord(Dir, support::ReadFile(Dir / "winner.txt") == "PLAYER\n");
    CheckStatisticsShown(Dir);
    const support::WindowShot Digits(Dir / "digits.png");
    for (int Place = 1; Place <= 6; Place++) {
        const int x = 227 + 16 * (Place - 1);
        EXPECT_GT(Hint.Count(x, 319, x + 7, 326, Blue), 5) << "the digit " << Place << " at H";
        EXPECT_EQ(Digits.Count(x, 319, x + 7, 326, Blue) > 5, Place <= 5)
            << "the digit " << Place << " after a card laid away";
    }
}

} // namespace
