// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "tests/support/cardnames.h"
#include "tests/support/case_name.h"

namespace {

using namespace playertest;

// Runs RearrangeCards over scripted clicks and checks that the hand and the fan drawn on the table
// end in the same order. Each case names places by small numbers, which Where turns into table
// points and TargetName into words for a failure message. The test deals the first cards of this
// list, queues the clicks, runs the call, then compares hand, button and pixels. PlayerCards
// counts from 1, the indexes in Order from 0.
const std::vector<int> SixCards = {CardOf(1, Spades),  CardOf(5, Hearts),    CardOf(9, Clubs),
                                   CardOf(11, Hearts), CardOf(13, Diamonds), CardOf(7, Spades)};

struct RearrangeCase {
    const char *Name;
    int NumCards;
    std::vector<int> Clicks; // fan positions 1..6, 7 and 8 right of a fourth card; 0 is
                             // REARRANGE CARDS, -1 SHOW, -2 MENU
    std::vector<int> Order;  // the hand afterwards, as indexes into the dealt cards
};

// Clicks work in pairs: the first picks a card, the second the card it changes places with. In the
// third row 1 2 gives 1 0 2, then 2 3 gives 1 2 0, and 4 4 changes nothing. Each list ends in 0,
// which closes the rearranging.
const RearrangeCase RearrangeCases[] = {
    {"card 2 with card 6", 6, {2, 6, 0}, {0, 5, 2, 3, 4, 1}},
    {"card 6 with card 2", 6, {6, 2, 0}, {0, 5, 2, 3, 4, 1}},
    {"several swaps in a row", 6, {1, 2, 2, 3, 4, 4, 0}, {1, 2, 0, 3, 4, 5}},
    {"a card with itself", 6, {3, 3, 0}, {0, 1, 2, 3, 4, 5}},
    {"a card, then REARRANGE CARDS", 6, {4, 0}, {0, 1, 2, 3, 4, 5}},
    {"SHOW and MENU keep the source card", 6, {1, -1, -1, -2, -2, 5, 0}, {4, 1, 2, 3, 0, 5}},
    {"four cards: the parked places answer nothing", 4, {1, 7, 8, 4, 0}, {3, 1, 2, 0}},
};

std::string TargetName(int Target) {
    switch (Target) {
    case 0:
        return "REARRANGE";
    case -1:
        return "SHOW";
    case -2:
        return "MENU";
    case 7:
    case 8:
        return "beside card 4";
    default:
        return "card " + std::to_string(Target);
    }
}

// GoogleTest finds this by the argument's type and prints a failing case with it.
void PrintTo(const RearrangeCase &c, std::ostream *Out) {
    *Out << Names(std::vector<int>(SixCards.begin(), SixCards.begin() + c.NumCards))
         << ", clicked:";
    for (int Target : c.Clicks) {
        *Out << " [" << TargetName(Target) << "]";
    }
}

class Rearrange : public TableTest, public ::testing::WithParamInterface<RearrangeCase> {};

Point Where(int Target) {
    switch (Target) {
    case 0:
        return ButtonPoint(RearrangeButton);
    case -1:
        return ButtonPoint(ShowButton);
    case -2:
        return ButtonPoint(MenuButton);
    case 7: // right of a fourth card's picture, where cards 5 and 6 of a full fan lie
        return {XPlayerB + 3 * CardDispl + CardWidth + 4, YPlayerB + 60};
    case 8:
        return {XPlayerB + 5 * CardDispl + CardWidth - 5, YPlayerB + 60};
    default:
        return CardPoint(Target);
    }
}

TEST_P(Rearrange, SwapsCardsPairwiseOnTheTableAndInTheHand) {
    const RearrangeCase &c = GetParam();
    GiveHand(std::vector<int>(SixCards.begin(), SixCards.begin() + c.NumCards));
    AdjustCardPosns();
    for (int Target : c.Clicks) {
        Clicks.Add(Where(Target), "click");
    }
    Run([] { RearrangeCards(PlayerCards, NumPlayerCards); });

    std::vector<int> expected;
    for (int i : c.Order) {
        expected.push_back(SixCards[i]);
    }
    EXPECT_EQ(std::vector<int>(PlayerCards + 1, PlayerCards + 1 + c.NumCards), expected);
    EXPECT_FALSE(ButtonShownPressed(RearrangeButton));
    EXPECT_EQ(TempBuf, nullptr);
    // The screen is copied before the hand is drawn again: a fan already in the hand's order
    // changes no pixel, one in another order does.
    const std::vector<unsigned char> Drawn = Screen();
    ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
    EXPECT_TRUE(Screen() == Drawn) << "the fan on the table is not the hand";
}

INSTANTIATE_TEST_SUITE_P(Cases, Rearrange, ::testing::ValuesIn(RearrangeCases),
                         [](const auto &info) { return support::CaseName(info.param.Name); });

} // namespace
