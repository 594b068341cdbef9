// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "coretest.h"

#include "tests/support/folders.h"

#include "core/deal.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using coretest::AlreadyShown;
using coretest::TextShown;

// Checks the deal of six cards a side and the turning of the starter, both in the globals and on
// the screen. The tests start a full table through coretest::StartTable, as the code they call
// draws card pictures, and then set the dealer, totals and used cards they need. A card is checked
// by drawing the expected one again in its place and seeing that no pixel changes.
void SetDealer(bool userDeals) {
    PlayerDeals = userDeals ? 1 : 0;
    HouseDeals = userDeals ? 0 : 1;
}

TEST(DealInitialCards, SixEachAlternatingFromTheNonDealer) {
    for (bool userDeals : {true, false}) {
        SCOPED_TRACE(userDeals ? "user deals" : "house deals");
        coretest::StartTable();
        SetDealer(userDeals);
        PTotScore = HTotScore = 0;
        // The deal must start its own count: carried on from 5, NumUsedCards would end at 17 and
        // not 12.
        NumUsedCards = 5; // a previous hand's draws
        setcolor(9);
        // Both sides start with a dealer mark, so the deal has to erase one as well as show the
        // other.
        outtextxy(XPlayerB - 16, YPlayerB + 5, "D");
        outtextxy(XHouseB - 16, YHouseB + 5, "D");
        // An equal counter afterwards means that hides and shows of the cursor were balanced; one
        // hide too many would leave it invisible.
        const int hidden = headless::MouseHideCounter();

        DealInitialCards();

        EXPECT_EQ(headless::MouseHideCounter(), hidden);
        ASSERT_EQ(NumUsedCards, 12);
        ASSERT_EQ(NumPlayerCards, 6);
        ASSERT_EQ(NumHouseCards, 6);
        // When the user deals, the draws go house 1, player 1, house 2, player 2 and so on; when
        // the house deals, each pair is turned round.
        std::vector<int> expectedDraws;
        for (int i = 1; i <= 6; i++) {
            if (userDeals) {
                expectedDraws.insert(expectedDraws.end(), {HouseCards[i], PlayerCards[i]});
            } else {
                expectedDraws.insert(expectedDraws.end(), {PlayerCards[i], HouseCards[i]});
            }
        }
        EXPECT_EQ(std::vector<int>(UsedCardArray, UsedCardArray + 12), expectedDraws);
        EXPECT_EQ(std::set<int>(expectedDraws.begin(), expectedDraws.end()).size(), 12u);

        const int dealerY = userDeals ? YPlayerB + 5 : YHouseB + 5;
        const int otherY = userDeals ? YHouseB + 5 : YPlayerB + 5;
        EXPECT_TRUE(TextShown(XPlayerB - 16, dealerY, "D", 9));
        // The glyph of a space has no pixels, so this passes only when nothing in the 8 x 8 box
        // has colour 9.
        EXPECT_TRUE(TextShown(XPlayerB - 16, otherY, " ", 9)) << "old mark not erased";

        // The cards overlap by steps of CardDispl, and the sixth, at 5 steps, lies on top and
        // shows whole.
        EXPECT_TRUE(
            AlreadyShown([] { DisplayCard(XPlayerB + 5 * CardDispl, YPlayerB, PlayerCards[6]); }));
        EXPECT_TRUE(AlreadyShown([] { ShowBackCard(XHouseB + 5 * CardDispl, YHouseB); }));
        EXPECT_TRUE(AlreadyShown([] { ShowBackCard(XDeckB, YDeckB); }));
        // This paints the first card over the sixth and leaves it there, so the check of the sixth
        // has to come before it.
        EXPECT_FALSE(AlreadyShown([] {
            DisplayCard(XPlayerB + 5 * CardDispl, YPlayerB, PlayerCards[1]);
        })) << "the check itself must see a different card";
        headless::SavePng(
            (support::ArtifactsDir() / (userDeals ? "deal_user.png" : "deal_house.png")).string());
    }
}

TEST(DealInitialCards, OpeningMessageTellsTheFirstHandOfAGame) {
    struct Case {
        int player, house;
        const char *message;
    };
    // Both totals must be 0 for a new game: 0 to 3 and 2 to 0 are hands of a game already begun.
    const Case cases[] = {
        {0, 0, "    NEW GAME    "},
        {0, 3, "    NEW HAND    "},
        {2, 0, "    NEW HAND    "},
        {64, 80, "    NEW HAND    "},
    };
    coretest::StartTable();
    for (const Case &c : cases) {
        PTotScore = c.player;
        HTotScore = c.house;
        DealInitialCards();
        EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), 14);
        EXPECT_TRUE(TextShown(XMsgB + 4, YMsgB + 4, c.message, 1)) << c.player << " : " << c.house;
    }
}

TEST(ShowStarterCard, JackScoresTwoForTheDealerAndMayWin) {
    struct Case {
        int starter;
        bool userDeals;
        int player, house; // totals before
        int playerAfter, houseAfter, playerWins, houseWins;
    };
    // The jacks are 11, 24, 37 and 50. From 119 the two points reach 121 and win, from 118 they
    // stop at 120 and do not. Ten, queen and the ten coded 23 score nothing, even at 119.
    const Case cases[] = {
        {11, true, 10, 20, 12, 20, 0, 0},   {24, false, 10, 20, 10, 22, 0, 0},
        {37, true, 119, 50, 121, 50, 1, 0}, {50, false, 0, 120, 0, 122, 0, 1},
        {50, true, 118, 0, 120, 0, 0, 0},   {10, true, 119, 0, 119, 0, 0, 0},
        {12, false, 0, 119, 0, 119, 0, 0},  {23, true, 5, 5, 5, 5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("starter " + std::to_string(c.starter) +
                     (c.userDeals ? " user deals" : " house deals"));
        coretest::StartTable();
        Tone = 2200;
        SetDealer(c.userDeals);
        PTotScore = POldTotScore = c.player;
        HTotScore = HOldTotScore = c.house;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 0;
        // Cleared so that a 1 afterwards can come only from this starter.
        PlayerWins = HouseWins = 0;
        // Every card but the wanted starter is already out.
        NumUsedCards = 0;
        for (int card = 1; card <= 52; card++) {
            if (card != c.starter) {
                // The loop leaves NumUsedCards at 51, so the draw has a single card to find and
                // brings the number to 52.
                UsedCardArray[NumUsedCards++] = card;
            }
        }
        const int hidden = headless::MouseHideCounter();

        ShowStarterCard();

        EXPECT_EQ(StarterCard, c.starter);
        EXPECT_EQ(NumUsedCards, 52);
        EXPECT_EQ(PTotScore, c.playerAfter);
        EXPECT_EQ(HTotScore, c.houseAfter);
        EXPECT_EQ(PlayerWins, c.playerWins);
        EXPECT_EQ(HouseWins, c.houseWins);
        EXPECT_EQ(headless::MouseHideCounter(), hidden);
        int scoringTones = 0;
        for (const coretest::Tone &t : coretest::TonesSince(0)) {
            // The frequency is the value given to Tone above; the comparison adds 1 for a scoring
            // tone and 0 for others.
            scoringTones += t.frequency == 2200 && t.durationMs == 300;
        }
        // The case itself tells whether points are due: 10 + 20 becoming 12 + 20 asks for one
        // tone, an unchanged sum for none.
        const bool jack = c.playerAfter + c.houseAfter != c.player + c.house;
        EXPECT_EQ(scoringTones, jack ? 1 : 0);
        EXPECT_TRUE(AlreadyShown([] { DisplayCard(XDiscardCardB, YDiscardCardB, StarterCard); }));
    }
}

} // namespace
