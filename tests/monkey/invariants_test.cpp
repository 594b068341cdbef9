// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The monkey's rules must fail on a broken game: each case breaks one thing in a state that keeps
// every rule, and the check must say what broke.
#include "invariants.h"

#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/table.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/speaker.h"
#include "platform/system.h"
#include "player/mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using monkey::InvariantBroken;
using monkey::Invariants;

// One way to break the rules. Break changes the program's globals or the screen and reports
// nothing itself, so the check that follows has to notice; Name goes into the test trace.
struct BrokenCase {
    const char *Name;
    std::function<void()> Break;
    const char *Said; // part of the report
};

// Runs one check and turns its exception into text. An empty string means that the checked rules
// held, which the tests assert before they break anything. Other exceptions pass through.
std::string Failure(Invariants &rules, bool Waiting) {
    try {
        rules.Check(Waiting);
    } catch (const InvariantBroken &broken) {
        return broken.What;
    }
    return "";
}

// A hand in its play: PLAYER has led the ace of diamonds; the crib and the starter are out.
void HandInPlay() {
    support::ResetProgramState();
    // Twelve dealt cards and then the starter: thirteen, which matches the 4 + 4 + 4 + 1 held
    // below. None of them is a jack (11, 24, 37 or 50), and the case that sets PNOBS depends on
    // that.
    const int drawn[13] = {1, 14, 2, 15, 3, 16, 4, 17, 27, 28, 29, 30, 40};
    std::copy(drawn, drawn + 13, UsedCardArray);
    NumUsedCards = 13;
    // Card lists count from 1. Element 0 is a filler, so five numbers are copied for a count of 4.
    const int player[] = {0, 1, 2, 3, 4}, house[] = {0, 14, 15, 16, 17},
              crib[] = {0, 27, 28, 29, 30};
    std::copy(player, player + 5, PlayerCards);
    std::copy(house, house + 5, HouseCards);
    std::copy(crib, crib + 5, CribCards);
    NumPlayerCards = NumHouseCards = NumCribCards = 4;
    StarterCard = 40;
    // The unplayed cards start as copies of both hands. Playing a card shortens these lists and
    // leaves PlayerCards and HouseCards whole.
    std::copy(player, player + 5, TPlayerCards);
    std::copy(house, house + 5, THouseCards);
    TNumPlayerCards = TNumHouseCards = 4;
    PlayerDeals = 1;
    Tone = 2200;
}

// Moves card 1 from the unplayed cards to the series. An ace counts 1, and the series, its length
// and its total must change together to keep the rules.
void PlayTheAce() {
    ShiftCardsArray(TPlayerCards, &TNumPlayerCards, 1);
    CountArray[1] = 1;
    NumCountEntries = 1;
    CountTot = 1;
}

TEST(MonkeyRules, EachBrokenRuleOfTheStateIsCaught) {
    const BrokenCase cases[] = {
        {"a card drawn twice", [] { UsedCardArray[5] = UsedCardArray[0]; }, "drawn twice"},
        {"a crib card never drawn", [] { CribCards[1] = 52; }, "not the cards drawn"},
        {"a card lost from the crib", [] { NumCribCards = 3; }, "13 cards drawn but 12 held"},
        {"a hand too big", [] { NumHouseCards = 7; }, "NumHouseCards is 7"},
        {"an unplayed card from nowhere", [] { TPlayerCards[1] = 41; }, "not in its hand"},
        {"a played card still in the hand", [] { TPlayerCards[1] = 1; }, "still unplayed"},
        {"a card back in the hand", [] { TPlayerCards[++TNumPlayerCards] = 1; }, "came back"},
        {"the series from nowhere", [] { CountArray[1] = 41; }, "in neither hand"},
        {"a count that is not the series'", [] { CountTot = 5; }, "counts 1"},
        {"a count past 31", [] { CountTot = 32; }, "outside 0..31"},
        {"two dealers", [] { HouseDeals = 1; }, "exactly one dealer"},
        {"a win below 121", [] { PlayerWins = 1; }, "PLAYER has won at 0"},
        {"a game won twice", [] { GamesWon = 2; }, "GamesWon went from 0 to 2"},
        {"points without their tone", [] { PTotScore = 2; }, "without the score's tone"},
        {"both totals at once", [] { PTotScore = HTotScore = 2; }, "at once"},
        {"nobs without a jack", [] { PNOBS = 12; }, "no jack"},
    };
    for (const BrokenCase &c : cases) {
        SCOPED_TRACE(c.Name);
        headless::Reset();
        HandInPlay();
        // A fresh checker for each case, because Invariants remembers totals, wins and hand sizes
        // between calls and would otherwise compare this case with the last one.
        Invariants rules;
        // This check records the hand before the play, and the next one sees the ace gone from it.
        // A case such as the card that came back needs that history.
        ASSERT_EQ(Failure(rules, false), "");
        PlayTheAce();
        ASSERT_EQ(Failure(rules, false), "");
        c.Break();
        EXPECT_NE(Failure(rules, false).find(c.Said), std::string::npos)
            << "reported: " << Failure(rules, false);
    }
    support::ResetProgramState();
}

TEST(MonkeyRules, AScoreToneWithoutAScoreIsCaughtAtTheEnd) {
    headless::Reset();
    HandInPlay();
    Invariants rules;
    ASSERT_EQ(Failure(rules, false), "");
    // The frequency equals the Tone set in HandInPlay, so this passes for a score's tone while
    // both totals stay at 0.
    sound(2200);
    delay(300);
    nosound();
    EXPECT_THROW(rules.CheckEnd(), InvariantBroken);
    support::ResetProgramState();
}

// An empty table at the start of a game, as the main loop draws it.
class TableRules : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        Folder = std::make_unique<support::RunFolder>();
        support::ResetProgramState();
        InitializeDriver();
        InitGlobalVbles();
        support::LayTable("CRDDKCRI.dat");
        ResetCribBoard();
        ResetScoreTot();
        ResetGameVbles();
    }
    void TearDown() override {
        support::ResetProgramState();
        Folder.reset();
    }
    std::unique_ptr<support::RunFolder> Folder;
};

TEST_F(TableRules, EachBrokenRuleOfTheScreenIsCaught) {
    const BrokenCase cases[] = {
        {"a peg left behind", [] { MovePeg(3, 1, 50); }, "hole 50 shows a stray peg"},
        {"a peg gone", [] { MovePeg(1, 2, 0); }, "hole 0 shows no peg"},
        {"a total shown wrong",
         [] {
             // Draws 05 on the table without touching PTotScore, so the screen and the total
             // disagree.
             setcolor(9);
             DisplayNumber(XCribBoardB + 24 + 8, YCribBoardB - 16, 5); // "05"
         },
         "PTotScore is 0 but the table shows another number"},
        {"a save-under area kept", [] { TempBuf = static_cast<unsigned char *>(std::malloc(8)); },
         "save-under area is held"},
        {"a wait with the cursor hidden", [] { HideCursor(); }, "cursor hidden"},
    };
    for (const BrokenCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Invariants rules;
        ASSERT_EQ(Failure(rules, true), "");
        c.Break();
        EXPECT_NE(Failure(rules, true).find(c.Said), std::string::npos)
            << "reported: " << Failure(rules, true);
        // The same repair serves all cases, since freeing a null TempBuf does nothing. The table
        // is redrawn before the board is reset, and the next case asserts a state that keeps the
        // rules before its own break.
        std::free(TempBuf);
        TempBuf = nullptr;
        DisplayCribbageScreen();
        ResetCribBoard();
        ShowCursor();
    }
}

} // namespace
