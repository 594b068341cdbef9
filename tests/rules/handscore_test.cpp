// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/handscore.h"

#include "tests/support/cardnames.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace {

// Checks the scoring of the show against tables of hands written as card names. The main test lays
// a hand and its starter into the game's global arrays, lets FindScore count it, then compares the
// detail arrays of that side as text and the points through ScoreLog. The later tests call the
// counting functions directly or check which side a crib is credited to. Card arrays start at
// position 1, and because the globals outlive a test, each one sets the hand, starter and deal
// flags it depends on first.
struct ShowCase {
    const char *Title;
    const char *Hand; // four cards, then the starter
    int WhichPlayer;  // 1 the house's hand, 2 the crib (house deals), 3 the player's hand
    int Points;
    const char *Fifteens, *Pairs, *Run, *Flush, *Nobs;
};

// The detail is compared as text, so the order in which combinations are found matters, not only
// the set. Groups run together without a separator: in "twenty-nine" the 20 names are four
// fifteens of two cards and four of three. Its points are 8 * 2 for fifteens, 6 * 2 for pairs and
// 1 for nobs.
const ShowCase ShowCases[] = {
    {"twenty-nine", "5D 5H 5C JS 5S", 1, 29,
     "5S JS 5C JS 5H JS 5S 5C 5H 5D JS 5S 5C 5D 5S 5H 5D 5C 5H 5D",
     "5S 5C 5S 5H 5C 5H 5S 5D 5C 5D 5H 5D", "", "", "JS"},
    {"triple run", "3D 4C 5H 5S 5C", 1, 17, "5C 5S 5H", "5C 5S 5C 5H 5S 5H", "3D 4C 5C 5S 5H", "",
     ""},
    {"double-double run", "3S 4D 4H 5C 5D", 1, 16, "", "5D 5C 4H 4D", "3S 4H 4D 5D 5C", "", ""},
    {"double run of four", "3C 4D 5H 6S 6C", 1, 16, "4D 5H 6C 4D 5H 6S 3C 6C 6S", "6C 6S",
     "3C 4D 5H 6C 6S", "", ""},
    {"double run of three, the starter outside it", "2D 3D 4D 4S KH", 1, 10, "2D 3D KH", "4S 4D",
     "2D 3D 4S 4D", "", ""},
    {"five-card run alone", "4C AD 5D 2H 3S", 1, 7, "AD 2H 3S 4C 5D", "", "AD 2H 3S 4C 5D", "", ""},
    {"four-card hand flush", "2H 4H 6H 8H KS", 1, 4, "", "", "", "2H 4H 6H 8H", ""},
    {"four-card flush in the crib", "2H 4H 6H 8H KS", 2, 0, "", "", "", "", ""},
    {"five-card flush in the crib", "2H 4H 6H 8H TH", 2, 5, "", "", "", "2H 4H 6H 8H TH", ""},
    {"three of a suit with the starter", "2H 4H 6H 8S TH", 1, 0, "", "", "", "", ""},
    {"nobs", "JH 2S 4D 6C 9H", 1, 5, "6C 9H 2S 4D 9H", "", "", "", "JH"},
    {"a jack turned up is no nobs", "2S 4D 6C 9H JH", 1, 4, "6C 9H 2S 4D 9H", "", "", "", ""},
    {"the player's hand", "7D 8D 7S 6C 2C", 3, 16, "2C 6C 7S 7S 8D 2C 6C 7D 7D 8D", "7S 7D",
     "6C 7S 7D 8D", "", ""},
};

// GoogleTest finds this by argument lookup and shows the hand in its messages instead of the bytes
// of the struct.
void PrintTo(const ShowCase &Case, std::ostream *Out) {
    *Out << Case.Hand;
}

class FindScoreTest : public ::testing::TestWithParam<ShowCase> {
  protected:
    // Built before the test body, so the totals start at 0 and the log holds just what the body
    // scores.
    ScoreLog Scores;
};

// 0 means no nobs and must become the empty text of the table; Name(0) would give "?0".
std::string Nobs(int NOBS) {
    return NOBS == 0 ? "" : Name(NOBS);
}

TEST_P(FindScoreTest, CountsDetailAndPoints) {
    const ShowCase &Case = GetParam();
    std::vector<int> Cards = Cds(Case.Hand);
    StarterCard = Cards[5];
    HouseDeals = 1;
    PlayerDeals = 0;
    int *Hand = Case.WhichPlayer == 1   ? HouseCards
                : Case.WhichPlayer == 2 ? CribCards
                                        : PlayerCards;
    // A reference, so that the assignment below reaches the global count and the check at the end
    // sees what FindScore left there.
    int &Num = Case.WhichPlayer == 1   ? NumHouseCards
               : Case.WhichPlayer == 2 ? NumCribCards
                                       : NumPlayerCards;
    // Put writes all five cards, the starter at position 5, and returns 5; the hand itself counts
    // 4.
    Num = Put(Hand, Case.Hand) - 1;

    FindScore(Case.WhichPlayer);

    struct {
        int *Fifteens, *Num15Entries, *Pairs, *NumPairs, *Run, *RunLen, *Flush, *FlushLen, *NOBS;
    } Sets[] = {{HFifteenArray, &HNum15Entries, HPairArray, &HNumPairs, HStraightArray,
                 &HStraightLen, HFlushArray, &HFlushLen, &HNOBS},
                {CFifteenArray, &CNum15Entries, CPairArray, &CNumPairs, CStraightArray,
                 &CStraightLen, CFlushArray, &CFlushLen, &CNOBS},
                {PFifteenArray, &PNum15Entries, PPairArray, &PNumPairs, PStraightArray,
                 &PStraightLen, PFlushArray, &PFlushLen, &PNOBS}};
    // The sets stand in the order of the player codes: 1 house, 2 crib, 3 player.
    const auto &Set = Sets[Case.WhichPlayer - 1];
    EXPECT_EQ(Names(Set.Fifteens, *Set.Num15Entries), Case.Fifteens);
    // The count is of pairs, while the array holds two cards for each: 6 pairs are 12 names.
    EXPECT_EQ(Names(Set.Pairs, 2 * *Set.NumPairs), Case.Pairs);
    EXPECT_EQ(Names(Set.Run, *Set.RunLen), Case.Run);
    EXPECT_EQ(Names(Set.Flush, *Set.FlushLen), Case.Flush);
    EXPECT_EQ(Nobs(*Set.NOBS), Case.Nobs);
    EXPECT_EQ(Hand[5], StarterCard) << "the starter stays behind the hand";
    // The starter is expected at position 5 even when the flush is four long, as with "2H 4H 6H 8H
    // KS", where the length leaves it out.
    if (*Set.FlushLen > 0) {
        EXPECT_EQ(Set.Flush[5], StarterCard);
    }
    EXPECT_EQ(Num, 4);

    // The crib is credited to side 1 here because HouseDeals was set above.
    int Side = Case.WhichPlayer == 3 ? 3 : 1;
    std::vector<Award> Expected;
    // The log records only totals that changed, so a hand worth nothing leaves it empty.
    if (Case.Points > 0) {
        Expected.push_back({Side, Case.Points});
    }
    EXPECT_EQ(Scores.Awards(), Expected);
}

// Test names may hold only letters, digits and underscores and must differ, so two titles may not
// become equal once their other characters are replaced.
INSTANTIATE_TEST_SUITE_P(Hands, FindScoreTest, ::testing::ValuesIn(ShowCases),
                         [](const auto &Info) { return support::CaseName(Info.param.Title); });

// Four fifteens of a jack and a five and four of three fives give 8 combinations and 4 * 2 + 4 * 3
// = 20 entries. The arrays have one place more than the 20 and 12 cards, for the unused position
// 0.
TEST(FindScoreNumbers, FifteensAndPairsCountTheirCombinations) {
    int Hand[6];
    Put(Hand, "5D 5H 5C JS 5S");
    int FifteenArray[21], Num15, Num15Entries, PairArray[13], NumPairs;
    FindShowFifteens(Hand, 5, FifteenArray, &Num15, &Num15Entries);
    FindShowPairs(Hand, 5, PairArray, &NumPairs);
    EXPECT_EQ(Num15, 8);
    EXPECT_EQ(Num15Entries, 20);
    EXPECT_EQ(NumPairs, 6);
}

// Type 2 is a run with one card doubled, 3 with one tripled, 4 with two doubled. Type 1 is a plain
// run but also the answer when there is none, so the length must be read with it. A pair outside
// the run, as in "2D 3S 4H 9C 9D", leaves the type at 1.
TEST(FindScoreRunType, NamesThePattern) {
    struct {
        const char *Cards;
        int StraightLen, RunType;
    } Cases[] = {{"3D 4C 5H 5S 5C", 5, 3}, {"3S 4D 4H 5C 5D", 5, 4}, {"3C 4D 5H 6S 6C", 5, 2},
                 {"2D 3D 4D 4S KH", 4, 2}, {"4C AD 5D 2H 3S", 5, 1}, {"2D 3S 4H 9C 9D", 3, 1},
                 {"QD KD AD 2D 7C", 0, 1}};
    for (const auto &Case : Cases) {
        // Starting at -1 shows that both results are written even when no run is found.
        int Hand[6], Straight[6], StraightLen = -1, RunType = -1;
        Put(Hand, Case.Cards);
        FindShowRuns(Hand, 5, Straight, &StraightLen, &RunType);
        EXPECT_EQ(StraightLen, Case.StraightLen) << Case.Cards;
        EXPECT_EQ(RunType, Case.RunType) << Case.Cards;
    }
}

TEST(FindScoreCrib, PassesTheDealBeforePegging) {
    // Counting the crib swaps the two deal flags. When neither or both are set there is no single
    // dealer: nothing is credited and the flags stay as they were.
    struct {
        int HouseDeals, PlayerDeals, Side; // the side credited, 0 for none
    } Cases[] = {{1, 0, 1}, {0, 1, 3}, {0, 0, 0}, {1, 1, 0}};
    for (const auto &Case : Cases) {
        ScoreLog Scores;
        NumCribCards = Put(CribCards, "5D 5H 5C JS");
        StarterCard = Cd("5S");
        HouseDeals = Case.HouseDeals;
        PlayerDeals = Case.PlayerDeals;
        FindScore(2);
        std::vector<Award> Expected;
        if (Case.Side != 0) {
            Expected.push_back({Case.Side, 29});
            EXPECT_EQ(HouseDeals, 1 - Case.HouseDeals);
            EXPECT_EQ(PlayerDeals, 1 - Case.PlayerDeals);
        } else {
            EXPECT_EQ(HouseDeals, Case.HouseDeals);
            EXPECT_EQ(PlayerDeals, Case.PlayerDeals);
        }
        EXPECT_EQ(Scores.Awards(), Expected) << Case.HouseDeals << Case.PlayerDeals;
    }
}

TEST(FindScoreSides, OtherCodesDoNothing) {
    ScoreLog Scores;
    NumHouseCards = Put(HouseCards, "5D 5H 5C JS");
    StarterCard = Cd("5S");
    // Cleared because earlier tests may have left values here; the hand would score 29 if either
    // code were taken for the house.
    HNum15 = HNumPairs = 0;
    HouseCards[5] = 0;
    FindScore(0);
    FindScore(4);
    EXPECT_EQ(HNum15, 0);
    EXPECT_EQ(HouseCards[5], 0);
    EXPECT_TRUE(Scores.Awards().empty());
}

// Order does not matter, a single card passes, a repeated rank fails, and the ace is only low.
TEST(IsAStraight, RanksRisingByOne) {
    struct {
        const char *Cards;
        int Expected;
    } Cases[] = {{"7H", 1},
                 {"5D 3C 4H", 1},
                 {"AD 2D 3D", 1},
                 {"QH KH AH", 0},
                 {"4D 4S 5H", 0},
                 {"5D 7D", 0},
                 {"8S 6D 7C AH 3D 5D 2S 4H", 1},
                 {"TD JS QC KH", 1}};
    for (const auto &Case : Cases) {
        int Hand[9];
        int Num = Put(Hand, Case.Cards);
        EXPECT_EQ(IsAStraight(Hand, Num), Case.Expected) << Case.Cards;
    }
}

TEST(IsAFlush, AllInTheSuitOfTheFirst) {
    struct {
        const char *Cards;
        int Expected;
    } Cases[] = {{"AD KD 5D 9D", 1}, {"KD AH", 0}, {"2C 9C TC JC", 1}, {"2C 9C TC JS", 0}};
    for (const auto &Case : Cases) {
        int Hand[6];
        int Num = Put(Hand, Case.Cards);
        EXPECT_EQ(IsAFlush(Hand, Num), Case.Expected) << Case.Cards;
    }
    // Position 1 holds 53, which is no card, so the three diamonds after it must not pass as a
    // flush.
    int NoCardFirst[] = {0, 53, 1, 2, 3};
    EXPECT_EQ(IsAFlush(NoCardFirst, 4), 0);
}

// The cases are the two ends of each block: 13 is still suit 1 and 14 is already suit 2.
TEST(FindSuit, BlocksOfThirteen) {
    struct {
        int Card, Suit;
    } Cases[] = {{1, 1}, {13, 1}, {14, 2}, {26, 2}, {27, 3}, {39, 3}, {40, 4}, {52, 4}};
    for (const auto &Case : Cases) {
        int Suit = 0;
        FindSuit(Case.Card, &Suit);
        EXPECT_EQ(Suit, Case.Suit) << Case.Card;
    }
    for (int NotACard : {0, 53}) {
        // 7 is no suit, so finding it unchanged shows that a code outside 1 to 52 writes nothing.
        int Suit = 7;
        FindSuit(NotACard, &Suit);
        EXPECT_EQ(Suit, 7) << NotACard;
    }
}

} // namespace
