// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "coretest.h"

#include "tests/support/table.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"
#include "rules/handscore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using coretest::TextShown;

// Runs the show of hands and the check for a winner on a headless table, and judges them by the
// totals, the message row, the tones and the clock. Deal puts the hands into the globals and works
// out what each is worth, and Watch installs a poll callback, which notes the labels as they
// appear and lets a test click in the middle of a show that has not yet returned. The state is
// global, so looping tests call SetUp, clear the labels where they compare them, and deal again
// for each case.
TEST(DeclareAWinner, ExactlyOneSideAt121Wins) {
    struct Case {
        int player, house;
        int playerWins, houseWins;
        const char *message; // nullptr: the message row untouched
        int fill, text;
        std::vector<coretest::Tone> tones;
    };
    const std::vector<coretest::Tone> playerTones = {{450, 0, 100}, {550, 100, 100}};
    const std::vector<coretest::Tone> houseTones = {{100, 0, 100}, {300, 100, 100}};
    // A win needs 121 or more on one side and less on the other. When both have reached it, as in
    // 121 to 121 or 125 to 130, nobody is declared and the message row stays blank.
    const Case cases[] = {
        {121, 120, 1, 0, "  PLAYER WINS  ", 1, 15, playerTones},
        {133, 0, 1, 0, "  PLAYER WINS  ", 1, 15, playerTones},
        {120, 121, 0, 1, "  HOUSE  WINS  ", 4, 1, houseTones},
        {64, 125, 0, 1, "  HOUSE  WINS  ", 4, 1, houseTones},
        {120, 120, 0, 0, nullptr, 0, 0, {}},
        {0, 0, 0, 0, nullptr, 0, 0, {}},
        {121, 121, 0, 0, nullptr, 0, 0, {}},
        {125, 130, 0, 0, nullptr, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " : " + std::to_string(c.house));
        coretest::StartBareTable();
        Tone = 2200;
        PlayerWins = HouseWins = 0;
        // Starting at 3 shows that a win of the player adds one to the count and that a win of the
        // house leaves it alone.
        GamesWon = 3;
        PTotScore = c.player;
        HTotScore = c.house;
        const int hidden = headless::MouseHideCounter();
        DeclareAWinner();
        EXPECT_EQ(PlayerWins, c.playerWins);
        EXPECT_EQ(HouseWins, c.houseWins);
        EXPECT_EQ(GamesWon, 3 + c.playerWins);
        EXPECT_EQ(coretest::TonesSince(0), c.tones);
        EXPECT_EQ(headless::MouseHideCounter(), hidden);
        if (c.message != nullptr) {
            EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), c.fill);
            EXPECT_TRUE(TextShown(XMsgB + 4, YMsgB + 4, c.message, c.text));
            // The clock stands at 0 after StartBareTable, so this is the length of the call
            // itself: 200 ms of signal and 1000 ms of pause.
            EXPECT_EQ(headless::NowMs(), 1200u) << "the signal and a second's pause";
        } else {
            EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), 0);
            EXPECT_EQ(headless::NowMs(), 0u);
        }
    }
}

} // namespace

namespace {

// Gives 1 to 52 for ranks 1 to 13, so the five of spades is 13 * 2 + 5 = 31.
int Card(int rank, int suit) { // suit 1 diamonds, 2 hearts, 3 spades, 4 clubs
    return 13 * (suit - 1) + rank;
}

// The hand array counts from 1: the four cards go to places 1 to 4 and the starter to 5.
// CountShowHand also fills in the details of the count, which are dropped here. As the expected
// points come from that function and not from fixed numbers, the tests below check the order and
// the adding up, not the rules of counting.
int Points(int whichHand, const std::vector<int> &cards, int starter) {
    int hand[6] = {0};
    int detail[21], num15, entries, pairs[13], numPairs, run[6], runLen, flush[6], flushLen, nobs;
    std::copy(cards.begin(), cards.end(), hand + 1);
    hand[5] = starter;
    return CountShowHand(
        whichHand, hand, 4,
        {detail, &num15, &entries, pairs, &numPairs, run, &runLen, flush, &flushLen, &nobs});
}

const char *const HouseLabel = "   HOUSE HAND   ";
const char *const PlayerLabel = "  PLAYER HAND   ";
const char *const CribLabel = "   CRIB HAND   ";

// A show set up with its hands, and what the screen and the clock told while it ran.
class ShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        coretest::StartTable();
        Tone = 2200;
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 0;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
        PlayerWins = HouseWins = 0;
    }
    // The callback holds a pointer to this fixture and often references to a test's local
    // variables, so it must be gone before another test polls.
    void TearDown() override {
        headless::SetPollCallback(nullptr);
    }

    // Fills places 1 to 4 of each hand, and exactly one side is made dealer. The points are stored
    // as well, so a test can build its expected totals from them. PlayerCards[5] is not set here,
    // because the show is expected to put the starter there.
    void Deal(bool userDeals, std::vector<int> house, std::vector<int> player,
              std::vector<int> crib, int starter) {
        PlayerDeals = userDeals ? 1 : 0;
        HouseDeals = userDeals ? 0 : 1;
        std::copy(house.begin(), house.end(), HouseCards + 1);
        std::copy(player.begin(), player.end(), PlayerCards + 1);
        std::copy(crib.begin(), crib.end(), CribCards + 1);
        NumHouseCards = NumPlayerCards = NumCribCards = 4;
        StarterCard = starter;
        housePoints = Points(1, house, starter);
        playerPoints = Points(3, player, starter);
        cribPoints = Points(2, crib, starter);
    }

    // Records the labels the message row shows, in order; Then runs at every poll after.
    void Watch(std::function<void()> then = nullptr) {
        headless::SetPollCallback([this, then] {
            // Colour 6 is the ground of a hand's label. Testing one pixel first avoids the text
            // comparisons while no label is up.
            if (getpixel(XMsgB + 1, YMsgB + 1) == 6) {
                for (auto [label, dx] :
                     {std::pair{HouseLabel, 4}, {PlayerLabel, 8}, {CribLabel, 8}}) {
                    // A label stays up for many polls, so it is noted only when it differs from
                    // the last one.
                    if (TextShown(XMsgB + dx, YMsgB + 4, label, 1) &&
                        (labels.empty() || labels.back() != label)) {
                        labels.push_back(label);
                    }
                }
            }
            if (then) {
                then();
            }
        });
    }

    // The deal passes to the other side when the crib is counted, so a changed PlayerDeals tells a
    // callback that the last count has begun.
    bool CribCounted(int userDealt) const {
        return PlayerDeals != userDealt;
    }

    int housePoints = 0, playerPoints = 0, cribPoints = 0;
    std::vector<std::string> labels;
};

// Scores well in every hand with the five of spades as starter.
const std::vector<int> HouseHand = {Card(10, 1), Card(2, 4), Card(3, 2), Card(9, 3)};
// By the usual rules this makes 8 with the five: the run 4-5-6-7 for four, and two fifteens, 4-5-6
// and king-5.
const std::vector<int> PlayerHand = {Card(4, 1), Card(6, 2), Card(13, 4), Card(7, 3)};
// Two fifteens with the starter, 8-7 and queen-5, so the crib too makes a difference to the
// dealer's total.
const std::vector<int> CribHand = {Card(8, 1), Card(7, 2), Card(12, 3), Card(1, 4)};
const int Starter = Card(5, 3);

TEST_F(ShowTest, NonDealerFirstThenDealerThenCribForTheDealer) {
    for (bool userDeals : {true, false}) {
        SCOPED_TRACE(userDeals ? "user deals" : "house deals");
        SetUp();
        labels.clear();
        Deal(userDeals, HouseHand, PlayerHand, CribHand, Starter);
        ASSERT_GT(housePoints, 0);
        ASSERT_GT(playerPoints, 0);
        ASSERT_GT(cribPoints, 0);
        unsigned long lingerStart = 0;
        Watch([&] {
            if (lingerStart == 0 && CribCounted(userDeals)) {
                // The deal has already passed when this poll runs but the crib's 300 ms tone is
                // still to come, so the wait begins that much later.
                lingerStart = headless::NowMs() + 300; // after the crib's tone
            }
        });
        const unsigned long start = headless::NowMs();

        ShowHand();

        const std::vector<std::string> expected =
            userDeals ? std::vector<std::string>{HouseLabel, PlayerLabel, CribLabel}
                      : std::vector<std::string>{PlayerLabel, HouseLabel, CribLabel};
        EXPECT_EQ(labels, expected);
        // The crib's points go to whoever dealt, on top of that side's own hand.
        EXPECT_EQ(PTotScore, playerPoints + (userDeals ? cribPoints : 0));
        EXPECT_EQ(HTotScore, housePoints + (userDeals ? 0 : cribPoints));
        EXPECT_EQ(PlayerDeals, userDeals ? 0 : 1) << "the deal passes with the crib";
        EXPECT_EQ(HouseDeals, userDeals ? 1 : 0);
        EXPECT_EQ(PlayerCards[5], Starter);
        // Each of the three counts takes a pause of 500 ms and a scoring tone of 300 ms, 2400 ms
        // before the wait begins.
        EXPECT_EQ(start + 3 * 500 + 3 * 300, lingerStart);
        // ShowHand pauses 1500 ms more after the wait, which is taken off here to leave the wait
        // alone. The test of the other buttons calls DisplayScore and has nothing to take off.
        const unsigned long linger = headless::NowMs() - lingerStart - 1500;
        EXPECT_GT(linger, 2000u);
        EXPECT_LE(linger, 3100u);
        EXPECT_EQ(PlayerWins + HouseWins, 0);
    }
}

TEST_F(ShowTest, AWinStopsTheShowWhereItIs) {
    struct Case {
        const char *name;
        bool userDeals;
        int player, house; // totals before, set so the named count wins
        std::vector<std::string> labels;
        int playerWins, houseWins;
        bool dealPasses;
    };
    // Dealt once before the table of cases, because the totals in it are worked out from the
    // points that Deal stores.
    Deal(true, HouseHand, PlayerHand, CribHand, Starter);
    // In the second case the house counts first and stops at 120, one short, so the player's hand
    // still gets its turn and wins. In the third the house's own hand leaves it exactly cribPoints
    // short of 121, and the crib closes the gap.
    const Case cases[] = {
        {"non-dealer's hand", false, 121 - playerPoints, 120, {PlayerLabel}, 1, 0, false},
        {"dealer's hand",
         true,
         121 - playerPoints,
         121 - housePoints - 1,
         {HouseLabel, PlayerLabel},
         1,
         0,
         false},
        {"crib",
         false,
         0,
         121 - housePoints - cribPoints,
         {PlayerLabel, HouseLabel, CribLabel},
         0,
         1,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        labels.clear();
        Deal(c.userDeals, HouseHand, PlayerHand, CribHand, Starter);
        PTotScore = POldTotScore = c.player;
        HTotScore = HOldTotScore = c.house;
        // SetUp left these flags as for a new game; with totals this high the pegs have long left
        // their start places.
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 0;
        Watch();
        const unsigned long start = headless::NowMs();

        DisplayScore();

        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(PlayerWins, c.playerWins);
        EXPECT_EQ(HouseWins, c.houseWins);
        // The deal changes hands only when the crib was reached, so PlayerDeals must differ from
        // the start in the last case and in no other.
        EXPECT_EQ(PlayerDeals == 1, c.userDeals != c.dealPasses);
        // Each label stands for one count of 800 ms, the pause and the tone. The 1200 ms added
        // below are the winner's signal and its pause.
        const unsigned long counts = 800 * c.labels.size();
        EXPECT_EQ(headless::NowMs() - start, counts + 1200) << "no waiting after the win";
    }
}

TEST_F(ShowTest, HandWithNothingIsTurnedUpWithoutTone) {
    // With the king as starter these cards hold no pair, run, flush or fifteen.
    const std::vector<int> nothing = {Card(1, 1), Card(3, 2), Card(7, 3), Card(9, 4)};
    Deal(false, nothing, PlayerHand, CribHand, Card(13, 3));
    ASSERT_EQ(housePoints, 0);
    Watch();
    DisplayScore();
    EXPECT_EQ(labels, (std::vector<std::string>{PlayerLabel, HouseLabel, CribLabel}));
    EXPECT_EQ(HTotScore, cribPoints);
    int scoringTones = 0;
    for (const coretest::Tone &t : coretest::TonesSince(0)) {
        // The pitch of Tone together with the length of 300 ms picks out the scoring tones from
        // other sounds.
        scoringTones += t.frequency == 2200 && t.durationMs == 300;
    }
    // One tone for each hand that is worth something, and none for the house's.
    EXPECT_EQ(scoringTones, (playerPoints > 0) + (cribPoints > 0));
    // A hand worth nothing must still be laid open, so its fourth card is looked for, three card
    // steps from the first.
    EXPECT_TRUE(
        coretest::AlreadyShown([&] { DisplayCard(XHouseB + 3 * CardDispl, YHouseB, nothing[3]); }));
}

} // namespace

namespace {

TEST_F(ShowTest, MenuNewGameDuringTheWaitEndsTheShowAtOnce) {
    Deal(true, HouseHand, PlayerHand, CribHand, Starter);
    int step = 0;
    unsigned long clickedAt = 0;
    Watch([&] {
        // The first click waits for the crib, so it falls into the closing wait. The second waits
        // until TempBuf is set, the sign that the menu is open, since its entry can't be chosen
        // before.
        if (step == 0 && CribCounted(1)) {
            const support::Point menu = support::ButtonPoint(MenuButton);
            coretest::ClickNow(menu.x, menu.y);
            clickedAt = headless::NowMs();
            step = 1;
        } else if (step == 1 && TempBuf != nullptr) {
            coretest::ClickNow(XMenu + 40, YMenu + 8); // NEW GAME
            step = 2;
        }
    });
    ShowHand();
    EXPECT_EQ(step, 2);
    EXPECT_EQ(NewSession, 1);
    // The wait alone would last more than 2000 ms, so a return within a second of the click shows
    // that the new game cut it short.
    EXPECT_LT(headless::NowMs() - clickedAt, 1000u) << "neither the rest of the wait nor 1500 ms";
}

TEST_F(ShowTest, OtherButtonsDoNothingAndShowOpensTheTable) {
    const support::Point menu = support::ButtonPoint(MenuButton);
    const support::Point show = support::ButtonPoint(ShowButton);
    struct Case {
        const char *name;
        std::vector<std::pair<support::Point, int>> clicks; // 200 ms apart from the wait's start
        bool tableSeen;
    };
    // The number beside each point is the button state: 1 is left, 2 right and 3 both. Only the
    // left button alone may open anything.
    const Case cases[] = {
        {"right and both buttons", {{menu, 2}, {show, 2}, {menu, 3}, {show, 3}}, false},
        {"left on SHOW, twice", {{show, 1}, {show, 1}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Deal(true, HouseHand, PlayerHand, CribHand, Starter);
        unsigned long lingerStart = 0;
        bool tableSeen = false;
        Watch([&] {
            if (lingerStart == 0 && CribCounted(1)) {
                lingerStart = headless::NowMs() + 300;
                for (size_t i = 0; i < c.clicks.size(); i++) {
                    const auto &[p, buttons] = c.clicks[i];
                    // Each press is released 1 ms later, and the last of four presses comes 600 ms
                    // into the wait, well before the wait can end.
                    headless::QueueMouse(lingerStart + 200 * i, p.x, p.y, buttons);
                    headless::QueueMouse(lingerStart + 200 * i + 1, p.x, p.y, 0);
                }
            }
            // Remembers that the table was up at any poll, because TempBuf is null again by the
            // time DisplayScore returns.
            tableSeen = tableSeen || TempBuf != nullptr;
        });
        DisplayScore();
        EXPECT_EQ(tableSeen, c.tableSeen);
        EXPECT_EQ(TempBuf, nullptr) << "the table was put back";
        EXPECT_EQ(NewSession, 0);
        EXPECT_NE(getpixel(XMenuB + 2, YMenuB + 2), 14) << "MENU highlighted";
        const unsigned long linger = headless::NowMs() - lingerStart;
        // The same limits as for a show without clicks: these buttons don't end the wait early,
        // and looking at the table doesn't push it past 3100 ms.
        EXPECT_GT(linger, 2000u);
        EXPECT_LE(linger, 3100u);
    }
}

} // namespace
