// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/houseplay.h"

#include "core/gamestate.h"
#include "tests/support/case_name.h"
#include "tests/support/drawn_table.h"

#include <algorithm>

namespace {

// Checks the house's turn in the play from the choice of a card to the picture on the table.
// FindHCardToPlay and the two look-ahead tests read the series and the house's hand and must leave
// them alone. DoHPlayCard makes a whole turn, which may lay several cards and start a new series,
// and EraseHUpdateCard lays one card and redraws. They all work on shared globals, so a test sets
// the series and the hand before it calls them.
struct ChoiceCase {
    const char *Series, *House;
    int CardToPlay;
};

TEST(FindHCardToPlay, TheBestCombinationFirstThenTheLargestValue) {
    // The choice ranks a card by its best single combination. After 4D 3S 4H (11) the 4C would
    // make fifteen and a pair, 2 + 2, but the 5C makes a run of three and 3 beats 2. Without a
    // combination the largest value that fits wins, and the first position wins a tie.
    const ChoiceCase Cases[] = {
        {"4D 4S", "7C 4H", 2},             // three of a kind over a fifteen
        {"7D", "8C 7S", 1},                // fifteen and pair tie: the first card
        {"7D", "7S 8C", 1},                //
        {"3D 4S", "5C 2H", 1},             // both make a run of three
        {"3D 4S", "2H 5C", 1},             //
        {"4D 3S 4H", "4C 5C", 2},          // a run beats fifteen and pair: no sums
        {"3D 4S 5H", "5C 6C", 2},          // run of four over a pair
        {"3D 3S 3H", "2C 3C", 2},          // four of a kind
        {"3D 3S 3H", "9C 3C", 2},          // four of a kind over the larger card
        {"3D 4S 5H 6C", "KC 7D", 2},       // run of five over the larger card
        {"AD 2S 3H 4C 5D 6S", "9C 7H", 2}, // run of seven
        {"TD", "9C 5S", 2},                // fifteen over the larger card
        {"TD JS 5H", "KC QD 6S", 3},       // only the six fits
        {"TD JS 6H", "KC QD 6S", 0},       // nothing fits
        {"TD KS 9H", "9C 2D", 2},          // a pair that does not fit is no pair
        {"TD JS 8H", "4C 3D", 2},          // the largest card that fits
        {"TD JS AH", "KC TC", 1},          // equal values: the first
        {"", "AD JS 9C", 2},               // a new series: the largest value
        {"", "", 0},                       // nothing to play
    };
    for (const auto &Case : Cases) {
        SetSeries(Case.Series);
        TNumHouseCards = Put(THouseCards, Case.House);
        // The whole array is copied, not just the cards in use, so a change beyond the count is
        // noticed too.
        int Before[7];
        std::copy(THouseCards, THouseCards + 7, Before);
        // Starting at -1 tells an answer of 0, nothing fits, from a result that was not written.
        int CardToPlay = -1;
        FindHCardToPlay(&CardToPlay);
        EXPECT_EQ(CardToPlay, Case.CardToPlay) << Case.Series << " / " << Case.House;
        EXPECT_TRUE(std::equal(Before, Before + 7, THouseCards)) << "nothing is played";
    }
}

// Both look-ahead functions take a card that is not yet in the series. Pairs are counted back from
// the end and stop at the first other rank: 5S 6H 5C with 5D gives 2. Runs ignore the order: 3S 4H
// 6C with 5D gives 4. The ace is low, so K A 2 is no run.
TEST(FindHCardToPlay, LookAheadSeesTheCardAsPlayed) {
    struct {
        const char *Series, *Card;
        int PairType, RunLength;
    } Cases[] = {{"", "5D", 0, 0},         {"5S", "5D", 2, 0},       {"5S 5H", "5D", 3, 0},
                 {"5S 5H 5C", "5D", 4, 0}, {"5S 6H 5C", "5D", 2, 0}, {"3S 4H", "5D", 0, 3},
                 {"3S 4H 6C", "5D", 0, 4}, {"4H 6C", "5D", 0, 3},    {"KS AH", "2D", 0, 0}};
    for (const auto &Case : Cases) {
        SetSeries(Case.Series);
        int PairType = -1, RunLength = -1;
        TestPlayPairs(Cd(Case.Card), &PairType);
        TestPlayRun(Cd(Case.Card), &RunLength);
        EXPECT_EQ(PairType, Case.PairType) << Case.Series << " + " << Case.Card;
        EXPECT_EQ(RunLength, Case.RunLength) << Case.Series << " + " << Case.Card;
        EXPECT_EQ(NumCountEntries, Put(CountArray, Case.Series)) << "the series is untouched";
    }
}

struct TurnCase {
    const char *Title;
    const char *Series, *House;
    // PlayerCards is a number of cards, not a hand. With 0 the house plays on alone.
    int PlayerCards, PlayerGo;
    // An award is a side and its points, in the order given: side 1 is the house and side 3 the
    // player.
    std::vector<Award> Awards;
    const char *HouseAfter, *SeriesAfter; // the series as it stands at the end
    int CountTot, Num31Cnts, HouseGo;
};

// GoogleTest finds this by name and prints the series and hand in a failure message where it would
// otherwise dump bytes.
void PrintTo(const TurnCase &Case, std::ostream *Out) {
    *Out << Case.Series << " / " << Case.House;
}

// TableTest is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class HouseTurn : public TableTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HouseTurn, PlaysGoesOrEndsTheSeries) {
    const TurnCase &Case = GetParam();
    SetSeries(Case.Series);
    HouseHolds(Case.House);
    TNumPlayerCards = Case.PlayerCards;
    PlayerGo = Case.PlayerGo;
    // Drops tones from the set-up, so that the search below hears this turn alone.
    headless::ClearTones();

    DoHPlayCard();

    EXPECT_EQ(Scores.Awards(), Case.Awards);
    EXPECT_EQ(Names(THouseCards, TNumHouseCards), Case.HouseAfter);
    EXPECT_EQ(Names(CountArray, NumCountEntries), Case.SeriesAfter);
    EXPECT_EQ(CountTot, Case.CountTot);
    EXPECT_EQ(Num31Cnts, Case.Num31Cnts);
    EXPECT_EQ(HouseGo, Case.HouseGo);
    // The player's go is used up by the turn, also in the cases that start with it set.
    EXPECT_EQ(PlayerGo, 0);
    bool Beeped = std::any_of(headless::Tones().begin(), headless::Tones().end(),
                              [](const auto &Tone) { return Tone.frequency == 1700; });
    EXPECT_EQ(Beeped, Case.HouseGo == 1) << "the house calls the player only when it goes";
    EXPECT_EQ(HouseWins, 0);
    EXPECT_TRUE(TableIntact());
}

// A series that ends while cards remain is cleared and Num31Cnts goes up. When the last card of
// both hands is laid the series stays: 6S on 25 makes 31 for 2 points and leaves the count at 31.
// Behind the player's go the house lays what it can: T Q K is 30, the nine does not fit, and the
// go scores 1.
const TurnCase TurnCases[] = {
    {"one card to thirty-one", "TD JS 5H", "KC QD 6S", 2, 0, {{1, 2}}, "KC QD", "", 0, 1, 0},
    {"one card that scores", "4D 4S", "7C 4H", 3, 0, {{1, 6}}, "7C", "4D 4S 4H", 12, 0, 0},
    {"go when nothing fits", "TD JS 6H", "KC QD 6S", 2, 0, {}, "KC QD 6S", "TD JS 6H", 26, 0, 1},
    {"play out behind the player's go", "", "TD QS KH 9C", 2, 1, {{1, 1}}, "9C", "", 0, 1, 0},
    {"the last card too behind the player's go",
     "",
     "TD 5C",
     2,
     1,
     {{1, 2}, {1, 1}},
     "",
     "",
     0,
     1,
     0},
    {"a pair and thirty-one behind the go",
     "TD JS 5H",
     "3C 3D 9S",
     2,
     1,
     {{1, 2}, {1, 2}},
     "9S",
     "",
     0,
     1,
     0},
    {"the player holds nothing: 31 scores 2, a new series and the last card",
     "TD JS AH",
     "KC 5D",
     0,
     0,
     {{1, 2}, {1, 1}},
     "",
     "5D",
     5,
     1,
     0},
    {"the player holds nothing: the go scores 1, a new series and the last card",
     "TD QS",
     "9C 5D 4H",
     0,
     0,
     {{1, 1}, {1, 1}},
     "",
     "5D 4H",
     9,
     1,
     0},
    {"the player's last card left 28: the player's go, then the house's cards",
     "TD JS 8H",
     "5D 4H",
     0,
     0,
     {{3, 1}, {1, 1}},
     "",
     "5D 4H",
     9,
     1,
     0},
    {"the last card at thirty-one", "TD JS 5H", "6S", 0, 0, {{1, 2}}, "", "TD JS 5H 6S", 31, 0, 0},
    {"no cards left", "TD", "", 2, 0, {}, "", "TD", 10, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Endings, HouseTurn, ::testing::ValuesIn(TurnCases),
                         [](const auto &Info) { return support::CaseName(Info.param.Title); });

class HouseFan : public TableTest {};

TEST_F(HouseFan, TheRightmostBackGoesWhateverCardIsPlayed) {
    HouseHolds("KC 5D");
    const int y = YHouseB + CardHt / 2;
    const int InFirst = XHouseB + CardWidth - 4;             // covered by the second back
    const int InStrip = XHouseB + CardDispl + CardWidth - 4; // the second back alone
    // Without a second back drawn at the start, the later test for table colour would prove
    // nothing.
    ASSERT_NE(getpixel(InStrip, y), 3);

    EraseHUpdateCard(1); // the king: the rightmost back goes all the same
    EXPECT_EQ(getpixel(InStrip, y), 3) << "the strip of the second back is table colour";
    // This pixel lay under the second back, so the remaining back must show its right edge once
    // the other is gone.
    EXPECT_NE(getpixel(InFirst, y), 3) << "the first back is whole again";
    EXPECT_EQ(Names(THouseCards, TNumHouseCards), "5D");
    EXPECT_EQ(Names(CountArray, NumCountEntries), "KC");
    SavePicture("house_fan_one_back_left");

    // The five has moved down to position 1. Laid on the king it makes 15, the one award of this
    // test.
    EraseHUpdateCard(1);
    EXPECT_EQ(getpixel(XHouseB + CardWidth / 2, y), 3) << "the last back is cleared";
    EXPECT_EQ(TNumHouseCards, 0);
    EXPECT_EQ(CountTot, 15);
    EXPECT_EQ(Scores.Awards(), (std::vector<Award>{{1, 2}}));
    EXPECT_TRUE(TableIntact());
    SavePicture("house_fan_empty");
}

TEST_F(HouseFan, LabelsGoInTheRowOfTheSeries) {
    HouseHolds("KC 5D");
    Num31Cnts = 1;
    // Sets up one card without drawing its label, so the next card belongs in column 1, and
    // Num31Cnts puts it in row 1.
    SetSeries("2H");
    // A label cell counts as drawn as soon as one pixel in it differs from the table colour, 3.
    auto LabelDrawn = [](int Column, int Row) {
        int x = XPlayB + 1 + Column * CardLabelWidth, y = YCountB + Row * (CardLabelHt + 1);
        for (int dy = 0; dy < CardLabelHt; dy++) {
            for (int dx = 0; dx < CardLabelWidth; dx++) {
                if (getpixel(x + dx, y + dy) != 3) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_FALSE(LabelDrawn(1, 1));
    EraseHUpdateCard(2);
    EXPECT_TRUE(LabelDrawn(1, 1)) << "second card of the second series";
    EXPECT_FALSE(LabelDrawn(0, 1)) << "the first label was never drawn here";
    SavePicture("house_label_row_two");
}

TEST_F(HouseFan, ATurnThatReaches121DeclaresTheWinner) {
    // The count is 25 and only the 6S fits. It makes 31 for 2 points, which takes the house from
    // 119 to exactly 121.
    HTotScore = HOldTotScore = 119;
    H1GameHole = H2GameHole = 0;
    SetSeries("TD JS 5H");
    HouseHolds("KC QD 6S");
    TNumPlayerCards = 2;
    DoHPlayCard();
    EXPECT_EQ(HTotScore, 121);
    EXPECT_EQ(HouseWins, 1);
}

} // namespace
