// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/gamestate.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Checks the card helpers of core/gamestate.h against tables of cases: card codes turned into rank
// and count value, the dealer flags, the array helpers that count from position 1, and the draw
// without repeats. The helpers work partly on program globals such as PlayerDeals, NumUsedCards
// and UsedCardArray, so a test sets those it depends on before the call. The draw tests also reset
// the headless backend and start a hand by setting NumUsedCards to 0.
struct Conversion {
    int card, rank, value;
};

TEST(CardConversions, RankAndCountValueOfEveryEdge) {
    // Codes run through four suits of 13, so the rank is (card - 1) % 13 + 1: 24 gives 23 % 13 + 1
    // = 11, a jack that counts 10. Codes outside 1..52 give 100 for both.
    const Conversion cases[] = {
        {1, 1, 1},     {14, 1, 1},     {27, 1, 1},     {40, 1, 1},   {13, 13, 10}, {26, 13, 10},
        {39, 13, 10},  {52, 13, 10},   {10, 10, 10},   {11, 11, 10}, {12, 12, 10}, {23, 10, 10},
        {24, 11, 10},  {25, 12, 10},   {36, 10, 10},   {37, 11, 10}, {38, 12, 10}, {49, 10, 10},
        {50, 11, 10},  {51, 12, 10},   {5, 5, 5},      {22, 9, 9},   {35, 9, 9},   {48, 9, 9},
        {0, 100, 100}, {53, 100, 100}, {-1, 100, 100},
    };
    for (const Conversion &c : cases) {
        EXPECT_EQ(Convert13ToActualValue(c.card), c.rank) << "card " << c.card;
        EXPECT_EQ(Convert10ToActualValue(c.card), c.value) << "card " << c.card;
    }
}

TEST(Dealer, OnlyOneFlagSetNamesADealer) {
    struct Case {
        int playerDeals, houseDeals;
        Dealer expected;
    };
    // A flag counts only when it is exactly 1 and the other is not set, so 2 names no dealer.
    const Case cases[] = {
        {1, 0, Dealer::Player}, {0, 1, Dealer::House}, {0, 0, Dealer::None},
        {1, 1, Dealer::None},   {2, 0, Dealer::None},
    };
    for (const Case &c : cases) {
        PlayerDeals = c.playerDeals;
        HouseDeals = c.houseDeals;
        EXPECT_EQ(WhoDeals(), c.expected) << PlayerDeals << " " << HouseDeals;
    }
    // The last case leaves 2 and 0 in the globals; later tests get a valid dealer back.
    PlayerDeals = 1;
    HouseDeals = 0;
}

TEST(CardArrays, ShiftRemovesOnePosition) {
    struct Case {
        int posn;
        std::vector<int> expected; // positions 1..5 after the shift
    };
    // Removing position 3 drops 13 and moves 14, 15 and 16 down one; removing 6 moves nothing and
    // just lowers num.
    const Case cases[] = {
        {6, {11, 12, 13, 14, 15}},
        {1, {12, 13, 14, 15, 16}},
        {3, {11, 12, 14, 15, 16}},
    };
    for (const Case &c : cases) {
        int hand[7] = {-7, 11, 12, 13, 14, 15, 16};
        int num = 6;
        ShiftCardsArray(hand, &num, c.posn);
        EXPECT_EQ(num, 5);
        EXPECT_EQ(hand[0], -7) << "position 0 touched";
        EXPECT_EQ(std::vector<int>(hand + 1, hand + 6), c.expected) << "posn " << c.posn;
    }
}

TEST(CardArrays, SearchFindsFirstAndLeavesPositionWhenAbsent) {
    int array[7] = {2, 4, 9, 7, 9, 2, 0}; // position 0 is never read
    struct Case {
        int num, value, expected;
    };
    // 9 stands at 2 and 4 and the first is wanted. 2 is found at 5, not at the unread position 0,
    // and with num 4 it lies out of reach.
    const Case cases[] = {{6, 9, 2}, {6, 4, 1}, {6, 2, 5}, {4, 2, 99}, {6, 8, 99}, {5, 0, 99}};
    for (const Case &c : cases) {
        // 99 is no position of the array, so it shows that an absent value left posn alone.
        int posn = 99;
        SearchForValue(array, c.num, c.value, &posn);
        EXPECT_EQ(posn, c.expected) << "value " << c.value << " in " << c.num;
    }
}

TEST(CardArrays, BubbleSortStaysInsideItsPositions) {
    struct Case {
        std::vector<int> in, out; // in[0] and everything past NumCards must survive
        int num;
    };
    // With num 4 the 30, 1, 50, 2 are sorted and the 1 at position 5 stays, though it is smaller
    // than most before it.
    const Case cases[] = {
        {{99, 30, 1, 50, 2, 1}, {99, 30, 1, 50, 2, 1}, 1},
        {{99, 30, 1, 50, 2, 1}, {99, 30, 1, 50, 2, 1}, 0},
        {{99, 30, 1, 50, 2, 1}, {99, 1, 2, 30, 50, 1}, 4},
        {{99, 52, 40, 27, 14, 1}, {99, 1, 14, 27, 40, 52}, 5},
    };
    for (const Case &c : cases) {
        std::vector<int> hand = c.in;
        BubbleSort(hand.data(), c.num);
        EXPECT_EQ(hand, c.out) << "NumCards " << c.num;
    }
}

TEST(CardDraw, ThirteenDistinctCardsPerHandAndNewCardSeesThem) {
    headless::Reset();
    for (int hand = 0; hand < 200; hand++) {
        NumUsedCards = 0;
        std::set<int> drawn;
        for (int i = 0; i < 13; i++) {
            int card = 0;
            GetCard(&card);
            ASSERT_GE(card, 1);
            ASSERT_LE(card, 52);
            ASSERT_TRUE(drawn.insert(card).second) << "card " << card << " drawn twice";
            // Draws are stored from position 0, unlike the hands.
            ASSERT_EQ(UsedCardArray[i], card);
        }
        ASSERT_EQ(NumUsedCards, 13);
        for (int card = 1; card <= 52; card++) {
            // -1 is neither answer, so a NewCard that sets nothing fails the check.
            int isNew = -1;
            NewCard(card, &isNew);
            ASSERT_EQ(isNew, drawn.count(card) ? 0 : 1) << "card " << card;
        }
    }
}

TEST(CardDraw, EveryCardCanBeDrawn) {
    headless::Reset();
    std::set<int> seen;
    // With even draws a given card misses one hand with chance 39/52, and all 100 hands with about
    // 3 in 10 trillion.
    for (int hand = 0; hand < 100; hand++) {
        NumUsedCards = 0;
        for (int i = 0; i < 13; i++) {
            int card = 0;
            GetCard(&card);
            seen.insert(card);
        }
    }
    // 52 different whole numbers with lowest 1 and highest 52 can only be 1..52.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 52);
}

} // namespace
