// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "coretest.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::TextShown;
using coretest::TonesSince;

// Runs the scoring functions on a headless table and judges them by what they leave behind: pixels
// of the board, the global totals, the tones and the clock. A Side carries the numbers of one
// player, so the same steps can be run for user and house. HoleOf turns a position into a place on
// the board and HoleColour reads the pixel there, to be compared with the peg or empty hole
// colour. The totals are globals, so tests that loop over both sides call SetUp again before each
// pass.
constexpr int UserPeg = 9, HousePeg = 14, EmptyHole = 4;

// The Dx values are offsets from the board's left edge to the outer column, the inner column and
// the printed total. The two scores are references to the globals, so reading them after
// UpdateScore gives the new values without building the Side again.
struct Side {
    int WhichPlayer, PegColor, OuterDx, InnerDx, TotalDx;
    int &TotScore, &OldTotScore;
};

Side User() {
    return {3, UserPeg, 20, 38, 24, PTotScore, POldTotScore};
}
// The house's half mirrors the user's: its inner column, at 82, lies left of its outer one, at
// 100, while the user's inner column lies to the right.
Side House() {
    return {1, HousePeg, 100, 82, 88, HTotScore, HOldTotScore};
}

// The centre of a hole as offsets from the board's corner: the column and the y.
struct Hole {
    bool inner;
    int dy;
};

// A lap is 60 holes, 30 down the outer column and 30 up the inner one, and both laps use the same
// holes. Position 95 becomes lap hole 35, which is in the inner column at outer[26], so y is 328.
Hole HoleOf(int posn) {
    // The y offsets of the outer column's holes 1..30, down the board in six groups of five.
    static const int outer[31] = {9,   28,  38,  48,  58,  68,  88,  98,  108, 118, 128,
                                  148, 158, 168, 178, 188, 208, 218, 228, 238, 248, 268,
                                  278, 288, 298, 308, 328, 338, 348, 358, 368};
    if (posn == 0) {
        return {false, 9};
    }
    // Totals past 121 share the game hole, so 125 gives the same place as 121.
    if (posn >= 121) {
        return {true, 9};
    }
    // Position 60 must stay 60, the last hole of the first lap; 61 becomes 1 again.
    int lap = posn > 60 ? posn - 60 : posn;
    if (lap <= 30) {
        return {false, outer[lap]};
    }
    return {true, outer[61 - lap]}; // back up the inner column
}

// Reads one pixel, the centre of the hole. Positions 60 apart, such as 4 and 64, give the same
// pixel.
int HoleColour(const Side &side, int posn) {
    Hole h = HoleOf(posn);
    return getpixel(XCribBoardB + (h.inner ? side.InnerDx : side.OuterDx), YCribBoardB + h.dy);
}

bool TotalShows(const Side &side, int total) {
    return TextShown(XCribBoardB + side.TotalDx, YCribBoardB - 16, std::to_string(total), 9);
}

class ScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        coretest::StartBareTable();
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 0;
        // All four flags begin at 1 for the start position. The first score of the user clears
        // P2GameHole and leaves P1GameHole at 1, as NoPointsOrNoSideChangeNothing checks.
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
    }
};

TEST_F(ScoreTest, HolesFollowTheTwoLapsOfTheBoard) {
    struct Case {
        int posn;
        Hole hole; // as the board's drawing shows it
    };
    // Written out as plain numbers instead of taken from HoleOf, so an error in that helper can't
    // hide one in the drawing. The positions sit at the ends of the groups of five, at the turns
    // and at the change of lap.
    const Case cases[] = {
        {0, {false, 9}},    {1, {false, 28}},   {5, {false, 68}},   {6, {false, 88}},
        {10, {false, 128}}, {11, {false, 148}}, {26, {false, 328}}, {30, {false, 368}},
        {31, {true, 368}},  {35, {true, 328}},  {36, {true, 308}},  {56, {true, 68}},
        {60, {true, 28}},   {61, {false, 28}},  {90, {false, 368}}, {91, {true, 368}},
        {120, {true, 28}},  {121, {true, 9}},   {125, {true, 9}},
    };
    for (const Side &side : {User(), House()}) {
        for (const Case &c : cases) {
            // A blank screen for each case makes the pixel just outside the disc 0, whatever was
            // drawn before.
            cleardevice();
            MovePeg(side.WhichPlayer, 1, c.posn);
            const int x = XCribBoardB + (c.hole.inner ? side.InnerDx : side.OuterDx);
            const int y = YCribBoardB + c.hole.dy;
            SCOPED_TRACE("side " + std::to_string(side.WhichPlayer) + " position " +
                         std::to_string(c.posn));
            EXPECT_EQ(getpixel(x, y), side.PegColor);
            EXPECT_EQ(getpixel(x + HoleRadius, y), side.PegColor);
            EXPECT_EQ(getpixel(x, y - HoleRadius), side.PegColor);
            EXPECT_EQ(getpixel(x + HoleRadius + 1, y), 0) << "disc wider than the hole";
            // The same call with 2 in place of 1 empties the hole, out to its edge.
            MovePeg(side.WhichPlayer, 2, c.posn);
            EXPECT_EQ(getpixel(x, y), EmptyHole);
            EXPECT_EQ(getpixel(x - HoleRadius, y), EmptyHole);
        }
    }
}

TEST_F(ScoreTest, PegsLeapfrogFromTheirStartPlaces) {
    struct Step {
        int score, front, back, emptied, oldTotal;
    };
    // The rear peg jumps ahead of the front one by the points scored. The first score takes the
    // peg from hole 121 to 5 and leaves the other at 0; the next 3 points take that one from 0 to
    // 8. The occupied and emptied holes of a step must not lie 60 apart, since they would then be
    // one hole on the screen.
    const Step steps[] = {
        {5, 5, 0, 121, 0},   {3, 8, 5, 0, 5},       {2, 10, 8, 5, 8},
        {15, 25, 10, 8, 10}, {90, 115, 25, 10, 25},
    };
    for (const Side &side : {User(), House()}) {
        const Side other = side.WhichPlayer == 3 ? House() : User();
        SetUp();
        ResetCribBoard();
        ASSERT_EQ(HoleColour(side, 0), side.PegColor);
        ASSERT_EQ(HoleColour(side, 121), side.PegColor);
        int total = 0;
        for (const Step &s : steps) {
            SCOPED_TRACE("side " + std::to_string(side.WhichPlayer) + " score " +
                         std::to_string(s.score));
            UpdateScore(side.WhichPlayer, s.score);
            total += s.score;
            EXPECT_EQ(side.TotScore, total);
            EXPECT_EQ(side.OldTotScore, s.oldTotal);
            EXPECT_EQ(HoleColour(side, s.front), side.PegColor);
            EXPECT_EQ(HoleColour(side, s.back), side.PegColor);
            EXPECT_EQ(HoleColour(side, s.emptied), EmptyHole);
            EXPECT_TRUE(TotalShows(side, total));
            EXPECT_EQ(other.TotScore, 0);
            EXPECT_EQ(HoleColour(other, 0), other.PegColor);
            EXPECT_EQ(HoleColour(other, 121), other.PegColor);
        }
    }
}

TEST_F(ScoreTest, TotalPassing121StandsInTheGameHoleUncapped) {
    for (const Side &side : {User(), House()}) {
        SetUp();
        ResetCribBoard();
        UpdateScore(side.WhichPlayer, 110);
        // Both pegs have now left their start places, so a peg found in hole 121 below was put
        // there by the third score.
        UpdateScore(side.WhichPlayer, 8); // pegs at 110 and 118
        UpdateScore(side.WhichPlayer, 7);
        EXPECT_EQ(side.TotScore, 125);
        EXPECT_EQ(side.OldTotScore, 118);
        EXPECT_EQ(HoleColour(side, 121), side.PegColor);
        EXPECT_EQ(HoleColour(side, 118), side.PegColor);
        EXPECT_EQ(HoleColour(side, 110), EmptyHole);
        EXPECT_TRUE(TotalShows(side, 125));
    }
}

TEST_F(ScoreTest, NoPointsOrNoSideChangeNothing) {
    struct Case {
        int whichPlayer, addScore;
    };
    // Zero and negative points for a real side, then points for 2 and 0, which are neither the
    // user (3) nor the house (1).
    const Case cases[] = {{3, 0}, {3, -2}, {1, 0}, {2, 5}, {0, 4}};
    // Sound is on, so a tone played by mistake would be recorded.
    Tone = 2200;
    ResetCribBoard();
    UpdateScore(3, 4);
    UpdateScore(1, 6);
    ShowCursor();
    for (const Case &c : cases) {
        const std::vector<unsigned char> screen = coretest::Screen();
        const unsigned long now = headless::NowMs();
        const size_t tones = headless::Tones().size();
        // Compared after the call, so a hide of the cursor without its matching show would be
        // noticed.
        const int hidden = headless::MouseHideCounter();
        UpdateScore(c.whichPlayer, c.addScore);
        SCOPED_TRACE(std::to_string(c.whichPlayer) + ", " + std::to_string(c.addScore));
        EXPECT_EQ(PTotScore, 4);
        EXPECT_EQ(HTotScore, 6);
        EXPECT_EQ(POldTotScore, 0);
        EXPECT_EQ(P2GameHole, 0);
        EXPECT_EQ(P1GameHole, 1);
        EXPECT_TRUE(coretest::Screen() == screen);
        EXPECT_EQ(headless::NowMs(), now);
        EXPECT_EQ(headless::Tones().size(), tones);
        EXPECT_EQ(headless::MouseHideCounter(), hidden);
    }
}

// The pause belongs to the score and not to the tone: two scores take 600 ms even when Tone is 0.
// The pitch is Tone itself, and 12 points sound no different from 2.
TEST_F(ScoreTest, EveryScoreSoundsAndPauses300MsEvenWithSoundOff) {
    for (int tone : {2200, 0}) {
        SetUp();
        Tone = tone;
        const unsigned long start = headless::NowMs();
        UpdateScore(3, 2);
        UpdateScore(1, 12);
        EXPECT_EQ(headless::NowMs() - start, 600u) << "Tone " << tone;
        std::vector<coretest::Tone> expected;
        if (tone != 0) {
            expected = {{2200, 0, 300}, {2200, 300, 300}};
        }
        EXPECT_EQ(TonesSince(start), expected) << "Tone " << tone;
    }
}

TEST_F(ScoreTest, SignalsSoundTheirSequencesAndAreSkippedWithSoundOff) {
    struct Case {
        const char *name;
        void (*signal)();
        std::vector<coretest::Tone> tones;
        unsigned long durationMs;
    };
    // Tones are given as frequency, start and length. The attention signal is 190 ms of sound, 100
    // ms of silence and 190 ms of sound, 480 ms in all. Unlike a score, a signal takes no time at
    // all when sound is off.
    const Case cases[] = {
        {"house wins", HouseWinsBeep, {{100, 0, 100}, {300, 100, 100}}, 200},
        {"player wins", PlayerWinsBeep, {{450, 0, 100}, {550, 100, 100}}, 200},
        {"attention", AttentionBeep, {{1700, 0, 190}, {1700, 290, 190}}, 480},
    };
    for (const Case &c : cases) {
        for (int tone : {2200, 0}) {
            Tone = tone;
            const unsigned long start = headless::NowMs();
            c.signal();
            const bool on = tone != 0;
            EXPECT_EQ(TonesSince(start), on ? c.tones : std::vector<coretest::Tone>{})
                << c.name << " Tone " << tone;
            EXPECT_EQ(headless::NowMs() - start, on ? c.durationMs : 0) << c.name;
        }
    }
}

TEST_F(ScoreTest, ResetsEmptyTheLastGamesHolesAndShowZero) {
    ResetCribBoard();
    UpdateScore(3, 100);
    UpdateScore(3, 25); // user at 100 and 125
    UpdateScore(1, 4);
    // Positions 4 and 64 are the same hole on the screen, one lap apart, so both house pegs stand
    // in it before the reset.
    UpdateScore(1, 60); // house at 4 and 64
    CountTot = 27;
    setcolor(9);
    DisplayNumber(XPlayB + 80, YPlayB + 4, 27);

    // The board is reset while the totals still hold 125 and 64; only then are the totals set to
    // zero.
    ResetCribBoard();
    ResetScoreTot();
    ResetCountTot();

    const Side user = User(), house = House();
    EXPECT_EQ(HoleColour(user, 100), EmptyHole);
    EXPECT_EQ(HoleColour(user, 0), UserPeg);
    EXPECT_EQ(HoleColour(user, 121), UserPeg);
    EXPECT_EQ(HoleColour(house, 4), EmptyHole);
    EXPECT_EQ(HoleColour(house, 64), EmptyHole);
    EXPECT_EQ(HoleColour(house, 0), HousePeg);
    EXPECT_EQ(HoleColour(house, 121), HousePeg);
    EXPECT_TRUE(TotalShows(user, 0));
    EXPECT_TRUE(TotalShows(house, 0));
    // Checked at the very place where 27 was drawn above, so the old digits must have been
    // replaced.
    EXPECT_TRUE(TextShown(XPlayB + 80, YPlayB + 4, "0", 9));
    EXPECT_EQ(CountTot, 0);
}

} // namespace
