// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/discard.h"

#include "tests/support/drawn_table.h"

#include <gtest/gtest.h>

namespace {

// Checks how the house picks the two cards it lays away, first as separate stages, then through
// the rule routines one by one, and last on the drawn table. Hands are written as card names and
// compared as text, so the order of the cards counts as well as the cards themselves. Card arrays
// are filled from index 1, which is why two cards need an array of three and six need seven. The
// hand, the crib and the dealer flags are globals, so a test sets those it depends on before it
// calls a routine.
enum Dealer { House, Player };

// Sets exactly one of the two dealer flags and replaces the house's hand; the crib and the
// player's cards keep whatever they held.
void Deal(Dealer Who, const char *Hand) {
    HouseDeals = Who == House;
    PlayerDeals = Who == Player;
    NumHouseCards = Put(HouseCards, Hand);
}

// One hand with what each stage must give: the best score and the first choice, then the list of
// spare cards that starts with that choice, then the two cards finally laid.
struct LayAwayCase {
    const char *Hand;
    Dealer Who;
    int OptScore;
    const char *FirstChoice, *Irrelevant, *Laid;
};

TEST(HouseLayAway, ThreeStages) {
    // The dealer changes the score of a keep. With 3C 5C 4C QH QS TC, keeping 3 4 5 10 of clubs
    // makes 9 (run 3, fifteen 2, flush 4), but giving the player the queens takes off 2 and leaves
    // 7, so 5 Q Q 10 with 8 wins.
    const LayAwayCase Cases[] = {
        {"5D 5H JC TS 2D 9C", House, 10, "9C 2D", "9C 2D", "9C 2D"},
        {"5D 5H JC TS 2D 9C", Player, 10, "9C 2D", "9C 2D", "9C 2D"},
        {"2D 4H 6S 8C TD QH", House, 0, "QH TD", "QH TD 2D 4H 6S 8C", "2D TD"},
        {"2D 4H 6S 8C TD QH", Player, 0, "QH TD", "QH TD 2D 4H 6S 8C", "6S 8C"},
        {"AD 2D 7H 7S QC KC", House, 4, "KC QC", "KC QC 2D", "QC KC"},
        {"AD 2D 7H 7S QC KC", Player, 4, "KC QC", "KC QC 2D", "KC 2D"},
        // The player's crib: the first candidate keeps its full score although Q + 5 is 15.
        {"2H AS KH 3D 5S QH", Player, 5, "QH 5S", "QH 5S", "QH 5S"},
        // A pair for the player's crib costs 2, so a keep one point lower wins.
        {"3C 5C 4C QH QS TC", Player, 8, "3C 4C", "3C 4C", "3C 4C"},
        {"3C 5C 4C QH QS TC", House, 9, "QS QH", "QS QH", "QS QH"},
        // Two points lower ties with the fifteen, and the earlier candidate stays.
        {"8H 9S 5C 7S 6S JD", Player, 6, "JD 5C", "JD 5C", "JD 5C"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(std::string(Case.Hand) +
                     (Case.Who == House ? ", house deals" : ", player deals"));
        Deal(Case.Who, Case.Hand);
        // No keep scores -1, so a score that was never written shows up as a failure.
        int CardsToLay[3] = {}, OptScore = -1;
        FindOptScore(CardsToLay, &OptScore);
        EXPECT_EQ(OptScore, Case.OptScore);
        EXPECT_EQ(Names(CardsToLay, 2), Case.FirstChoice);

        // The second stage takes the score and the choice that the first has just found, so the
        // order of these calls matters.
        int Irrelevant[7], NumIrrelevant = -1;
        FindIrrelevant(CardsToLay, OptScore, Irrelevant, &NumIrrelevant);
        EXPECT_EQ(Names(Irrelevant, NumIrrelevant), Case.Irrelevant);

        // A fresh array, so the result can't be left over from the first stage.
        int Laid[3] = {};
        ChooseHouseLayCards(Laid);
        EXPECT_EQ(Names(Laid, 2), Case.Laid);
        EXPECT_EQ(Names(HouseCards, NumHouseCards), Case.Hand) << "the hand is left as it was";
    }
}

// The card counts in this hand are all even and it has no pair, run or flush, so each keep scores
// 0 and the first pair tried, the last two cards, must stay.
TEST(HouseLayAway, EqualKeepsLeaveTheFirstCandidate) {
    Deal(House, "2D 4H 6S 8C TD QH");
    int CardsToLay[3] = {}, OptScore = -1;
    FindOptScore(CardsToLay, &OptScore);
    EXPECT_EQ(Names(CardsToLay, 2), "QH TD");
}

TEST(HouseLayAway, WithoutADealerNothingIsChosen) {
    // The hand is put in place directly because Deal would set one flag, and this test needs both
    // clear or both set.
    NumHouseCards = Put(HouseCards, "5D 5H JC TS 2D 9C");
    for (auto Flags : {std::pair{0, 0}, std::pair{1, 1}}) {
        HouseDeals = Flags.first;
        PlayerDeals = Flags.second;
        // The 7 and 8 are marks: finding them again afterwards shows that the array was not
        // touched.
        int CardsToLay[3] = {0, 7, 8}, OptScore = -1;
        FindOptScore(CardsToLay, &OptScore);
        EXPECT_EQ(OptScore, -1);
        EXPECT_EQ(CardsToLay[1], 7);
        EXPECT_EQ(CardsToLay[2], 8);
    }
}

using Routine = void (*)(int *, int *, int *);

// The order of the spare cards is part of the case: 7D KC 8S lays 7D 8S, while KC 7D 8S lays 8S
// 7D.
struct RuleCase {
    const char *Title;
    Routine Choose;
    const char *Irrelevant, *Laid;
};

TEST(SpareCardRules, EveryRow) {
    const RuleCase Cases[] = {
        {"3 HD pair 1,2", Do3HDNumIrr, "5D 5S 9C", "5D 5S"},
        {"3 HD pair 1,3", Do3HDNumIrr, "5D 9C 5S", "5D 5S"},
        {"3 HD pair 2,3", Do3HDNumIrr, "9C 5D 5S", "5D 5S"},
        {"3 HD pair before fifteen", Do3HDNumIrr, "7D 8S 8C", "8S 8C"},
        {"3 HD fifteen 1,2", Do3HDNumIrr, "7D 8S KC", "7D 8S"},
        {"3 HD fifteen 1,3", Do3HDNumIrr, "7D KC 8S", "7D 8S"},
        {"3 HD fifteen 2,3 reversed", Do3HDNumIrr, "KC 7D 8S", "8S 7D"},
        {"3 HD all with potential", Do3HDNumIrr, "5D 6D 7D", "5D 6D"},
        {"3 HD one without", Do3HDNumIrr, "KC QC 2D", "QC KC"},
        {"3 HD three without", Do3HDNumIrr, "2D 9H 4S", "4S 9H"},
        {"4 HD none without", Do4HDNumIrr, "5D 6D 8H 9H", "5D 6D"},
        {"4 HD two without", Do4HDNumIrr, "5D 6D 9H KS", "5D 6D"},
        {"4 HD four without", Do4HDNumIrr, "TD TH TS TC", "TS TC"},
        {"6 HD", Do6HDNumIrr, "QH TD 2D 4H 6S 8C", "2D TD"},
        {"3 PD none without", Do3PDNumIrr, "5D 6D 7D", "5D 7D"},
        {"3 PD none without, 1 and 3 a fifteen", Do3PDNumIrr, "KD 5D 9D", "9D KD"},
        {"3 PD one without", Do3PDNumIrr, "5D 6D KS", "6D KS"},
        {"3 PD one without, 2 a fifteen with it", Do3PDNumIrr, "4D 5D TS", "4D TS"},
        {"3 PD one without, both harmful", Do3PDNumIrr, "5D TD TS", "TD 5D"},
        {"3 PD three without", Do3PDNumIrr, "2D 9H 4S", "4S 9H"},
        {"3 PD three without, 3 and 2 a fifteen", Do3PDNumIrr, "2D 6H 9S", "9S 2D"},
        {"3 PD three without, all harmful", Do3PDNumIrr, "5D TH 5S", "TH 5D"},
        {"4 PD none without", Do4PDNumIrr, "5D 6D 8H 9H", "5D 9H"},
        {"4 PD one without", Do4PDNumIrr, "5D 6D 7D KS", "7D KS"},
        {"4 PD two without", Do4PDNumIrr, "5D 6D 9H KS", "9H KS"},
        {"4 PD four without", Do4PDNumIrr, "TD TH TS TC", "TC TS"},
        {"6 PD none without", Do6PDNumIrr, "AD 2D 3D 7H 8H 9H", "3D 9H"},
        {"6 PD one without", Do6PDNumIrr, "AD 2D 3D 7H 8H KS", "8H KS"},
        {"6 PD two without", Do6PDNumIrr, "QH TD 2D 4H 6S 8C", "6S 8C"},
        {"6 PD three without", Do6PDNumIrr, "AD 2D 3D 7H 9S KC", "KC 9S"},
        {"6 PD four without", Do6PDNumIrr, "AD 2D 7D 9H JS KC", "KC JS"},
    };
    for (const auto &Case : Cases) {
        int Irrelevant[7], CardsToLay[3] = {};
        // The count from Put must match the number of cards the chosen routine handles.
        int NumIrrelevant = Put(Irrelevant, Case.Irrelevant);
        Case.Choose(Irrelevant, &NumIrrelevant, CardsToLay);
        EXPECT_EQ(Names(CardsToLay, 2), Case.Laid) << Case.Title;
    }
}

// The five-card list holds neither 9C nor 2D, so that answer can come only from the first choice
// passed in.
TEST(SpareCardRules, FindLayCardsKeepsTheFirstChoiceForTwoOrFive) {
    for (Dealer Who : {House, Player}) {
        Deal(Who, "5D 5H JC TS 2D 9C");
        for (const char *Spare : {"9C 2D", "KD 5S 3H 7C 9D"}) {
            int Irrelevant[7], CardsToLay[3] = {0, Cd("9C"), Cd("2D")};
            int NumIrrelevant = Put(Irrelevant, Spare);
            FindLayCards(Irrelevant, &NumIrrelevant, CardsToLay);
            EXPECT_EQ(Names(CardsToLay, 2), "9C 2D") << Spare;
        }
    }
}

TEST(SpareCardRules, FindLayCardsFollowsTheDealer) {
    for (Dealer Who : {House, Player}) {
        Deal(Who, "AD 2D 7H 7S QC KC");
        // The first choice is KC QC, so even the house's answer, QC KC, shows that the rules
        // replaced it.
        int Irrelevant[7], CardsToLay[3] = {0, Cd("KC"), Cd("QC")};
        int NumIrrelevant = Put(Irrelevant, "KC QC 2D");
        FindLayCards(Irrelevant, &NumIrrelevant, CardsToLay);
        EXPECT_EQ(Names(CardsToLay, 2), Who == House ? "QC KC" : "KC 2D");
    }
}

class HouseLaysAway : public TableTest {};

TEST_F(HouseLaysAway, TwoBacksLeaveTheFanForTheCrib) {
    Deal(Player, "2D 4H 6S 8C TD QH");
    for (int i = 1; i <= 6; i++) {
        ShowBackCard(XHouseB + (i - 1) * CardDispl, YHouseB);
    }
    // The crib must start empty, since the names checked below are those of the whole crib.
    NumCribCards = 0;
    const int y = YHouseB + CardHt / 2;
    // Four pixels inside the right edge of the fifth back, past the end of the fourth, so this
    // point shows whether a fifth back is still drawn.
    const int InFifth = XHouseB + 4 * CardDispl + CardWidth - 4;
    const int InFourth = XHouseB + 3 * CardDispl + CardWidth - 4;
    // The crib's place must be bare beforehand, or the later check for backs there would prove
    // nothing.
    ASSERT_EQ(getpixel(XCribB + CardWidth / 2, YCribB + CardHt / 2), 3);

    DoLayAwayH();

    EXPECT_EQ(Names(HouseCards, NumHouseCards), "2D 4H TD QH");
    EXPECT_EQ(Names(CribCards, NumCribCards), "6S 8C");
    EXPECT_EQ(getpixel(InFifth, y), 3) << "the fan ends after four backs";
    EXPECT_NE(getpixel(InFourth, y), 3) << "the fourth back is whole";
    // This point lies near the second back's right edge, beyond the first; the next check looks
    // where a third would reach.
    EXPECT_NE(getpixel(XCribB + CardDispl + CardWidth - 4, YCribB + CardHt / 2), 3)
        << "two backs in the crib";
    EXPECT_EQ(getpixel(XCribB + 2 * CardDispl + CardWidth - 4, YCribB + CardHt / 2), 3);
    EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 2), 4) << "the message row is red";
    EXPECT_TRUE(TableIntact());
    SavePicture("house_lays_away");
}

} // namespace
