// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/pegging.h"

#include "tests/support/drawn_table.h"

#include <gtest/gtest.h>

namespace {

struct TallyCase {
    const char *Series;        // the last card is the one scored
    std::vector<Award> Awards; // for the last card, in the order credited
};

TEST(TallyScore, ScoresTheLastCardOfTheSeries) {
    const TallyCase Cases[] = {
        {"7D", {}},
        {"7D 8S", {{3, 2}}},                // fifteen
        {"3D 6S 6H", {{3, 2}, {3, 2}}},     // fifteen, then the pair
        {"7D 7S", {{3, 2}}},                // pair
        {"7D 7S 7H", {{3, 6}}},             // three of a kind, not a pair as well
        {"7D 7S 7H 7C", {{3, 12}}},         // four of a kind
        {"7D 7S 8H 7C", {}},                // the equal rank behind another card is lost
        {"QD KH", {}},                      // both count ten but do not pair
        {"4D 6S 5H", {{3, 2}, {3, 3}}},     // fifteen, then the run
        {"4D 6S 5H 3C", {{3, 4}}},          // run of four in any order
        {"3D 4S 5H 5C", {{3, 2}}},          // the repeated five spoils the run
        {"2D 3S 4H 2C", {{3, 3}}},          // the last three still run
        {"AD 2S 3H 4C 5D 6S 7H", {{3, 7}}}, // run of seven at 28
        {"QD KH AS", {}},                   // the ace is only low
        {"5D 5S 5H", {{3, 2}, {3, 6}}},     // fifteen and three of a kind
        {"TD 5S", {{3, 2}}},
        {"3D 4S 5H 6C 7D 2S", {{3, 6}}}, // run of six
    };
    for (const auto &Case : Cases) {
        ScoreLog Scores;
        SetSeries(Case.Series);
        TallyScore(3);
        EXPECT_EQ(Scores.Awards(), Case.Awards) << Case.Series;
    }
}

TEST(TallyScore, CreditsTheSideThatPlayed) {
    for (int Side : {1, 3}) {
        ScoreLog Scores;
        SetSeries("4D 6S 5H");
        TallyScore(Side);
        EXPECT_EQ(Scores.Awards(), (std::vector<Award>{{Side, 2}, {Side, 3}})) << Side;
    }
}

TEST(BookKeepReached31, EndsTheSeriesForThePlayer) {
    struct {
        const char *Series;
        int Points;
    } Cases[] = {{"TD JS QH AC", 31}, {"TD JS 5H", 0}};
    for (const auto &Case : Cases) {
        ScoreLog Scores;
        SetSeries(Case.Series);
        Num31Cnts = 1;
        int Points = CountTot == 31 ? 2 : 1;
        BookKeepReached31();
        EXPECT_EQ(Scores.Awards(), (std::vector<Award>{{3, Points}})) << Case.Series;
        EXPECT_EQ(CountTot, 0);
        EXPECT_EQ(NumCountEntries, 0);
        EXPECT_EQ(Num31Cnts, 2);
    }
}

TEST(ResetSeries, StartsFromNothingInTheNextRow) {
    ScoreLog Scores;
    SetSeries("TD JS 9H");
    Num31Cnts = 0;
    PlayerGo = 1;
    HouseGo = 1;
    ResetSeries();
    EXPECT_EQ(CountTot, 0);
    EXPECT_EQ(NumCountEntries, 0);
    EXPECT_EQ(Num31Cnts, 1);
    EXPECT_EQ(PlayerGo, 1) << "the turns clear the go flags themselves";
    EXPECT_EQ(HouseGo, 1);
    EXPECT_TRUE(Scores.Awards().empty());
}

TEST(SeriesLookAhead, PairTypeAndRunLength) {
    struct {
        const char *Series;
        int PairType, RunLength;
    } Cases[] = {{"", 0, 0},
                 {"5D", 0, 0},
                 {"5D 5S", 2, 0},
                 {"5D 5S 5H", 3, 0},
                 {"5D 5S 5H 5C", 4, 0},
                 {"5D 5S 6H 5C", 0, 0},
                 {"3D 5S 4H", 0, 3},
                 {"3D 5S 4H 6C", 0, 4},
                 {"7D 3D 5S 4H", 0, 3},
                 {"AD 3S 2H 4C 5D 7S 6H 8C", 0, 8}};
    for (const auto &Case : Cases) {
        int Series[9];
        int Num = Put(Series, Case.Series);
        EXPECT_EQ(SeriesPairType(Series, Num), Case.PairType) << Case.Series;
        EXPECT_EQ(SeriesRunLength(Series, Num), Case.RunLength) << Case.Series;
    }
}

} // namespace

namespace {

class SeriesRows : public TableTest {
  protected:
    // Whether anything is drawn inside the place of the label at this column and row (a label
    // is a little wider than its place, its right edge under the next one).
    static bool LabelDrawn(int Column, int Row) {
        int x = XPlayB + 1 + Column * CardLabelWidth, y = YCountB + Row * (CardLabelHt + 1);
        for (int dy = 2; dy < CardLabelHt - 2; dy++) {
            for (int dx = 2; dx < CardLabelWidth - 2; dx++) {
                if (getpixel(x + dx, y + dy) != 3) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool BoxClosed() {
        for (int x = XPlayB; x < XPlayB + PlayWidth; x++) {
            if (getpixel(x, YPlayB + PlayHt - 1) != 7) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(SeriesRows, EachSeriesInItsRowAndTheFourthInTheLastAgain) {
    const char *Series[] = {"TD JS AH", "9C 9D", "KC QS JH", "2C 3C"};
    for (const char *Cards : Series) {
        std::vector<int> Codes = Cds(Cards);
        for (size_t i = 1; i < Codes.size(); i++) {
            AddCardToSeries(3, Codes[i]);
        }
        if (Num31Cnts < 3) {
            ResetSeries();
        }
    }
    EXPECT_TRUE(LabelDrawn(2, 0) && LabelDrawn(1, 1));
    EXPECT_TRUE(LabelDrawn(0, 2) && LabelDrawn(1, 2)) << "the fourth series";
    EXPECT_FALSE(LabelDrawn(2, 2)) << "the third series' last label is cleared";
    for (int y = YPlayB + PlayHt; y < YCribB - 2; y++) {
        for (int x = XPlayB; x < XPlayB + PlayWidth; x++) {
            ASSERT_EQ(getpixel(x, y), 3) << "nothing below the box, at " << x << "," << y;
        }
    }
    EXPECT_TRUE(BoxClosed());
    EXPECT_EQ(Names(CountArray, NumCountEntries), "2C 3C");
    EXPECT_EQ(CountTot, 5);
    SavePicture("play_box_fourth_series");
}

} // namespace
