// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The adviser and the house's rules asked for cards in another seat, as the hint and cribtool ask
// them in the middle of a hand: they answer by the house's rules and leave the game as it was.
#include "house/advise.h"
#include "house/inseat.h"

#include "tests/support/cardnames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every global the house's rules read or might write: the hands, the crib, the play and the deal.
std::vector<int> HandState() {
    std::vector<int> s;
    for (const int *Array : {HouseCards, PlayerCards, THouseCards, TPlayerCards}) {
        s.insert(s.end(), Array, Array + 7);
    }
    s.insert(s.end(), CribCards, CribCards + 6);
    s.insert(s.end(), CountArray, CountArray + 9);
    for (int v :
         {NumHouseCards, NumPlayerCards, TNumHouseCards, TNumPlayerCards, NumCribCards, CountTot,
          NumCountEntries, Num31Cnts, PlayerGo, HouseGo, HouseDeals, PlayerDeals, StarterCard}) {
        s.push_back(v);
    }
    return s;
}

// The play of a hand the house deals, two cards played each: the house holds four cards, two of
// them unplayed.
void MidHand() {
    HouseDeals = 1;
    PlayerDeals = 0;
    NumHouseCards = Put(HouseCards, "KS 3H 8D 8C");
    TNumHouseCards = Put(THouseCards, "8D 8C");
    NumPlayerCards = Put(PlayerCards, "AD 7S 9H QC");
    TNumPlayerCards = Put(TPlayerCards, "9H QC");
    NumCribCards = Put(CribCards, "2C 4D 6H JH");
    StarterCard = Cd("5S");
    SetSeries("KS AD 3H 7S");
    Num31Cnts = PlayerGo = HouseGo = 0;
}

TEST(AdviceInSeat, CalledMidHandLeavesTheGameAsItWas) {
    MidHand();
    const std::vector<int> Before = HandState();
    const std::vector<int> Six = Cds("5D 5H JC TS 2D 9C");
    for (bool UserDeals : {true, false}) {
        const std::vector<LayAwayValue> Ranked = AdviseLayAway(Six.data(), UserDeals);
        EXPECT_EQ(Ranked.size(), 15u);
        EXPECT_EQ(HandState(), Before) << "advice with the user dealing: " << UserDeals;
        int Laid[3] = {};
        HouseLayAwayFor(Six.data(), UserDeals, Laid);
        EXPECT_EQ(HandState(), Before);
    }
    const std::vector<int> Cards = Cds("7C 4S");
    SetSeries("4D 4H");
    const std::vector<int> InPlay = HandState();
    EXPECT_EQ(HouseCardToPlayFor(Cards.data(), 2), 2) << "three of a kind before a fifteen";
    EXPECT_EQ(HandState(), InPlay);
}

// The answers are the house's own: the same two cards and the same card as when they are its own.
TEST(AdviceInSeat, AnswersAsTheHouseDoesWithItsOwnCards) {
    struct Case {
        const char *Six;
        bool SeatDeals;
        const char *Laid;
    };
    for (const Case &c :
         {Case{"2D 4H 6S 8C TD QH", true, "2D TD"}, Case{"2D 4H 6S 8C TD QH", false, "6S 8C"},
          Case{"AD 2D 7H 7S QC KC", false, "KC 2D"}}) {
        MidHand();
        int Laid[3] = {};
        HouseLayAwayFor(Cds(c.Six).data(), c.SeatDeals, Laid);
        EXPECT_EQ(Names(Laid, 2), c.Laid) << c.Six;
    }
    SetSeries("3H 4D");
    const std::vector<int> Cards = Cds("9C 5S 2H");
    EXPECT_EQ(HouseCardToPlayFor(Cards.data(), 3), 2) << "a run of three with the five first";
    NumCountEntries = CountTot = 0;
    const std::vector<int> Lead = Cds("AS JD 9C");
    EXPECT_EQ(HouseCardToPlayFor(Lead.data(), 3), 2) << "the largest count value leads";
}

} // namespace
