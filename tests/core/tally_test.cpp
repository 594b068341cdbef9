// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The counting of the player's record: each point to its phase and role, the shown hand and crib
// with their cards, the results of games, and abandoned games apart.
#include "coretest.h"

#include "tests/support/cardnames.h"
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/showcount.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/show.h"
#include "core/tally.h"
#include "rules/handscore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A hand laid away: the player's kept four and the crib (the house's two, then the player's).
void LaidAway(const std::string &Kept, const std::string &Crib, const std::string &Starter,
              Dealer Deals) {
    const std::vector<int> K = Cds(Kept), C = Cds(Crib);
    std::copy(K.begin(), K.end(), PlayerCards);
    std::copy(C.begin(), C.end(), CribCards);
    NumPlayerCards = NumCribCards = 4;
    PlayerDeals = Deals == Dealer::Player;
    HouseDeals = !PlayerDeals;
    StarterCard = Cd(Starter);
}

class Tally : public testing::Test {
  protected:
    void SetUp() override {
        support::ResetProgramState();
        coretest::StartBareTable();
        PTotScore = HTotScore = 0;
        ThisSession = {};
        TallyGameStart();
    }
    void TearDown() override {
        ThisGame = {};
    }
    // The show as the game counts it, each count announced to the tally first.
    void Show() {
        const int Order[] = {WhoDeals() == Dealer::Player ? HouseSide : PlayerSide,
                             WhoDeals() == Dealer::Player ? PlayerSide : HouseSide, CribSide};
        for (int Side : Order) {
            TallyShowCount(Side);
            FindScore(Side);
        }
    }
};

TEST_F(Tally, EachPointGoesToItsPhaseAndTheDealersRole) {
    LaidAway("5D 5H JC TS", "AS 2S 2D 9C", "5S", Dealer::Player);
    TallyHandStart();
    UpdateScore(PlayerSide, 2); // his heels
    UpdateScore(HouseSide, 3);  // the house's points are none of the player's record
    UpdateScore(PlayerSide, 1);
    Show();
    const HandTally Hand = ThisGame.ThisHand;
    EXPECT_TRUE(Hand.PlayerDeals);
    EXPECT_EQ(Hand.Pegging, 3);
    int Kept[6] = {0, Cd("5D"), Cd("5H"), Cd("JC"), Cd("TS"), Cd("5S")};
    int Crib[6] = {0, Cd("AS"), Cd("2S"), Cd("2D"), Cd("9C"), Cd("5S")};
    EXPECT_EQ(Hand.Hand, DetailedShowCount(PlayerSide, Kept));
    EXPECT_EQ(Hand.Crib, DetailedShowCount(CribSide, Crib));
    EXPECT_EQ(Hand.ShownHand.Points, Hand.Hand);
    EXPECT_EQ(Names({std::begin(Hand.ShownHand.Cards), std::end(Hand.ShownHand.Cards)}),
              "5D 5H JC TS 5S");
    EXPECT_EQ(Names({std::begin(Hand.ShownCrib.Cards), std::end(Hand.ShownCrib.Cards)}),
              "AS 2S 2D 9C 5S");
    EXPECT_EQ(Names({Hand.Six + 1, Hand.Six + 7}), "5D 5H JC TS 2D 9C");
    EXPECT_TRUE(Hand.GapKnown);

    TallyHandEnd();
    const LevelRecord &Hands = ThisGame.Hands;
    EXPECT_EQ(Hands.DealerHands, 1);
    EXPECT_EQ(Hands.PoneHands, 0);
    EXPECT_EQ(Hands.DealerPegging, 3);
    EXPECT_EQ(Hands.DealerHand, Hand.Hand);
    EXPECT_EQ(Hands.DealerCrib, Hand.Crib);
    EXPECT_EQ(Hands.BestPegging, 3);
    EXPECT_EQ(Hands.LayAways, 1);
    EXPECT_EQ(Hands.GapTotal, Hand.Gap);
    EXPECT_EQ(Hands.RecentGaps, std::vector<std::int64_t>{Hand.Gap});
    EXPECT_FALSE(ThisGame.ThisHand.Begun) << "the next hand starts from nothing";
}

TEST_F(Tally, ThePonesCribIsTheHousesAndItsCardsAreNotKept) {
    LaidAway("5D 5H JC TS", "AS 2S 2D 9C", "5S", Dealer::House);
    TallyHandStart();
    Show();
    EXPECT_EQ(ThisGame.ThisHand.Crib, 0);
    EXPECT_EQ(ThisGame.ThisHand.ShownCrib.Points, -1);
    TallyHandEnd();
    EXPECT_EQ(ThisGame.Hands.PoneHands, 1);
    EXPECT_EQ(ThisGame.Hands.PoneHand, ThisGame.Hands.BestHand.Points);
    EXPECT_EQ(ThisGame.Hands.BestCrib.Points, -1);
}

// A hand whose show never came (the game won in the play) counts its pegging, and no hand.
TEST_F(Tally, AHandWonInThePlayCountsItsPeggingAlone) {
    LaidAway("5D 5H JC TS", "AS 2S 2D 9C", "5S", Dealer::House);
    TallyHandStart();
    UpdateScore(PlayerSide, 2);
    EXPECT_FALSE(ThisGame.ThisHand.GapKnown) << "worked out in the show's pause, not before";
    TallyHandEnd();
    EXPECT_EQ(ThisGame.Hands.PonePegging, 2);
    EXPECT_EQ(ThisGame.Hands.BestHand.Points, -1);
    EXPECT_EQ(ThisGame.Hands.LayAways, 1) << "the gap is worked out at the hand's end then";
}

TEST(TallyResults, AGameCountsItsResultRunAndSkunk) {
    const struct {
        int Player, House;
        std::int64_t Won, Lost, Run, Longest, Given, Taken;
    } Cases[] = {
        {121, 90, 1, 0, 3, 3, 1, 0}, {121, 91, 1, 0, 3, 3, 0, 0}, {131, 120, 1, 0, 3, 3, 0, 0},
        {90, 121, 0, 1, 0, 2, 0, 1}, {91, 125, 0, 1, 0, 2, 0, 0},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(std::to_string(c.Player) + " : " + std::to_string(c.House));
        LevelRecord Counts;
        Counts.Games = Counts.Won = Counts.Run = Counts.LongestRun = 2;
        AddGameResult(Counts, c.Player, c.House);
        EXPECT_EQ(Counts.Games, 3);
        EXPECT_EQ(Counts.Won, 2 + c.Won);
        EXPECT_EQ(Counts.Lost, c.Lost);
        EXPECT_EQ(Counts.Run, c.Run);
        EXPECT_EQ(Counts.LongestRun, c.Longest);
        EXPECT_EQ(Counts.SkunksGiven, c.Given);
        EXPECT_EQ(Counts.SkunksTaken, c.Taken);
    }
}

// The last 20 lay-aways are kept, the oldest dropped first; the best counts keep the first met.
TEST(TallyResults, HandsAddUpAndTheRecentGapsAreTheLastTwenty) {
    LevelRecord Counts;
    for (int i = 1; i <= 25; i++) {
        HandTally Hand;
        Hand.PlayerDeals = i % 2 == 0;
        Hand.Pegging = i;
        Hand.Gap = i;
        Hand.ShownHand = {i % 10, {1, 2, 3, 4, i}};
        AddHands(Counts, CountsOf(Hand));
    }
    EXPECT_EQ(Counts.DealerHands, 12);
    EXPECT_EQ(Counts.PoneHands, 13);
    EXPECT_EQ(Counts.DealerPegging + Counts.PonePegging, 25 * 26 / 2);
    EXPECT_EQ(Counts.BestPegging, 25);
    EXPECT_EQ(Counts.GapTotal, 25 * 26 / 2);
    ASSERT_EQ(Counts.RecentGaps.size(), 20u);
    EXPECT_EQ(Counts.RecentGaps.front(), 6);
    EXPECT_EQ(Counts.RecentGaps.back(), 25);
    EXPECT_EQ(Counts.BestHand.Points, 9);
    EXPECT_EQ(Counts.BestHand.Cards[4], 9);
}

Record FileNow() {
    Record Counts;
    EXPECT_EQ(ReadRecordFile(Counts), RecordState::Read);
    return Counts;
}

// A finished game reaches the file at its level; one left unfinished only as abandoned, when
// the next begins or the program ends.
TEST_F(Tally, FinishedGamesReachTheFileAndUnfinishedOnesCountAsAbandoned) {
    support::RunFolder Folder;
    ThisGame = {};
    ThisSession.level = Level::Expert;
    TallyGameStart();
    LaidAway("5D 5H JC TS", "AS 2S 2D 9C", "5S", Dealer::Player);
    TallyHandStart();
    PTotScore = 130;
    UpdateScore(PlayerSide, 4);
    TallyHandEnd();
    EXPECT_FALSE(ThisGame.InProgress);
    Record Counts = FileNow();
    EXPECT_EQ(Counts.Levels[1].Games, 1);
    EXPECT_EQ(Counts.Levels[1].Won, 1);
    EXPECT_EQ(Counts.Levels[1].SkunksGiven, 1);
    EXPECT_EQ(Counts.Levels[1].DealerPegging, 4);
    EXPECT_EQ(Counts.Levels[0].Games, 0);

    PTotScore = 0;
    TallyGameStart();
    TallyGameStart(); // NEW GAME before a hand ended
    LaidAway("5D 5H JC TS", "AS 2S 2D 9C", "5S", Dealer::Player);
    TallyHandStart();
    TallyHandEnd();
    TallyGameLeft(); // EXIT GAME
    TallyGameLeft();
    Counts = FileNow();
    EXPECT_EQ(Counts.Levels[1].Abandoned, 2);
    EXPECT_EQ(Counts.Levels[1].Games, 1) << "an abandoned game is no game won or lost";
    EXPECT_EQ(Counts.Levels[1].LayAways, 1) << "the hands of an abandoned game are not counted";
}

} // namespace
