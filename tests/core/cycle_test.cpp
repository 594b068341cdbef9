// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "coretest.h"

#include "tests/support/folders.h"
#include "tests/support/program.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "player/rearrange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

// Checks how the program starts, resets a game and ends: the defaults, the fresh totals and
// dealer, the fatal errors and the return to text mode. The end of the program arrives as a
// sys::ProgramExit exception, which ExitStatusOf turns into a number, and TextRow reads the
// messages left on the text screen. The tests share the globals and the open picture file, so they
// reset or release what they depend on before the call they check.
std::string TextRow(int row) {
    std::string text;
    for (int x = 0; x < TextColumns; x++) {
        text += static_cast<char>(TextScreen()[TextColumns * row + x].character);
    }
    // In a blank row find_last_not_of gives npos; npos + 1 wraps to 0 and the result is an empty
    // string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The status the program ends with, or -1 when it runs on.
int ExitStatusOf(const std::function<void()> &run) {
    try {
        run();
    } catch (const sys::ProgramExit &end) {
        return end.status;
    }
    return -1;
}

TEST(InitGlobalVbles, ProgramDefaultsLayoutAndEmptyShowDetail) {
    headless::Reset();
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    int *counts[] = {&HNum15, &HNum15Entries, &HNumPairs, &HStraightLen, &HFlushLen, &HNOBS,
                     &CNum15, &CNum15Entries, &CNumPairs, &CStraightLen, &CFlushLen, &CNOBS,
                     &PNum15, &PNum15Entries, &PNumPairs, &PStraightLen, &PFlushLen, &PNOBS};
    // The counters here and the settings below start with values other than the expected ones, so
    // one that InitGlobalVbles passes over fails its check.
    for (int *count : counts) {
        *count = 7;
    }
    PlayerDeals = 0;
    HouseDeals = 1;
    Tone = 0;
    ScreenColor = 0;
    GamesWon = 4;
    XCard1PB = 0;

    InitGlobalVbles();

    EXPECT_EQ(PlayerDeals, 1);
    EXPECT_EQ(HouseDeals, 0);
    EXPECT_EQ(Tone, 2200);
    EXPECT_EQ(ScreenColor, 3);
    EXPECT_EQ(GamesWon, 0);
    for (int *count : counts) {
        EXPECT_EQ(*count, 0);
    }
    EXPECT_EQ(xr, 0);
    EXPECT_EQ(yr, 0);
    EXPECT_EQ(XCribBoardB, 480);
    EXPECT_EQ(YMsgB, 439);
    EXPECT_EQ(XCard1PB, XPlayerB) << "card rectangles laid out last";
}

TEST(ResetGameVbles, FreshGameWithADealerDrawnFromTheClock) {
    std::set<int> dealers;
    for (long seconds : {0L, 1L, 2L, 3L, 5L, 8L, 13L, 1000L, 86400L, 1700000000L}) {
        headless::Reset();
        headless::SetEpochSeconds(seconds);
        sys::srand(static_cast<unsigned>(seconds));
        // Works out the dealer from the first number after seeding with the clock's seconds. It
        // holds as long as ResetGameVbles seeds the same way and decides by its first number.
        const bool userExpected = sys::rand() < 16384;
        // None of these is the value wanted afterwards: totals and wins must go to 0, the game
        // holes to 1.
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 50;
        PlayerWins = HouseWins = 1;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 0;
        // Moves the generator away from the seed used for the expectation, so the reset has to
        // seed it again itself.
        sys::srand(99); // whatever the generator held before

        ResetGameVbles();

        for (int v : {PTotScore, HTotScore, POldTotScore, HOldTotScore, PlayerWins, HouseWins}) {
            EXPECT_EQ(v, 0);
        }
        for (int v : {P1GameHole, P2GameHole, H1GameHole, H2GameHole}) {
            EXPECT_EQ(v, 1);
        }
        EXPECT_EQ(PlayerDeals, userExpected ? 1 : 0) << "at " << seconds << " s";
        EXPECT_EQ(HouseDeals, userExpected ? 0 : 1) << "at " << seconds << " s";
        dealers.insert(PlayerDeals);
    }
    EXPECT_EQ(dealers.size(), 2u) << "both sides get to deal";
}

// Leaving is said to lose something from the start of the program on exactly while the session
// holds wins, so that a page asks before it goes; after a fatal error nothing can be kept.
TEST(InitializeDriver, WinsOfTheSessionAreAtStake) {
    support::ReleaseProgramResources();
    headless::Reset();
    EXPECT_FALSE(sys::SomethingAtStake()) << "before the program starts";
    InitializeDriver();
    GamesWon = 0;
    EXPECT_FALSE(sys::SomethingAtStake()) << "no wins";
    GamesWon = 1;
    EXPECT_TRUE(sys::SomethingAtStake()) << "a win";
    // The fatal end asks for a key, so one must be waiting before Halt is called.
    headless::QueueKey(0, 'x');
    EXPECT_EQ(ExitStatusOf([] { Halt(true); }), 1);
    EXPECT_FALSE(sys::SomethingAtStake()) << "after a fatal error";
    // The win count is a global and would otherwise reach later tests.
    GamesWon = 0;
}

TEST(FatalErrors, MessageThenExitStatusOne) {
    support::ReleaseProgramResources(); // the cases below drop the picture file an earlier test
                                        // left open
    {
        SCOPED_TRACE("no graphics");
        headless::Reset();
        headless::SetDisplayAvailable(false);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        // The failed initgraph above supplies the error text, and the output of InitializeDriver
        // is then compared with it. The result is read once and kept, because graphresult clears
        // it.
        const std::string ErrorText = grapherrormsg(graphresult());
        ASSERT_FALSE(ErrorText.empty());
        headless::QueueKey(0, 'x');
        EXPECT_EQ(ExitStatusOf(InitializeDriver), 1);
        EXPECT_EQ(headless::TerminalOutput(),
                  std::string("Graphics error: ") + ErrorText + "\n" + "Press any key to halt:");
    }
    {
        SCOPED_TRACE("no picture file");
        support::TempFolder folder;
        headless::Reset();
        InitializeDriver();
        InitGlobalVbles();
        headless::QueueKey(0, 'x');
        // The two start steps above get through without the picture file; dealing is where its
        // absence ends the program.
        EXPECT_EQ(ExitStatusOf(DealCards), 1);
        // The message is written to the text screen, so graphics mode must have been left before
        // it can be read there.
        EXPECT_FALSE(headless::InGraphicsMode());
        EXPECT_EQ(TextRow(0), "ERROR:  Can not open input file");
    }
    {
        SCOPED_TRACE("picture file not open at the end");
        headless::Reset();
        // A null infid is a picture file that is not open, which BookKeeping must answer with the
        // fatal end.
        infid = nullptr;
        EXPECT_EQ(ExitStatusOf(BookKeeping), 1);
        EXPECT_EQ(TextRow(0), "ERROR: Can not close input file");
    }
}

TEST(BookKeeping, ReleasesPicturesClosesTheFileAndRestoresTheTextMode) {
    coretest::StartTable();
    // The mode to go back to is C80 while the screen is put in C40, so the last check can tell a
    // restored mode from one left alone.
    ti.currmode = C80;
    closegraph();
    textmode(C40);
    BookKeeping();
    EXPECT_EQ(infid, nullptr);
    EXPECT_EQ(BackCardBuf, nullptr);
    EXPECT_EQ(MenuBuf, nullptr);
    EXPECT_EQ(ShowBuf, nullptr);
    text_info now;
    gettextinfo(&now);
    EXPECT_EQ(now.currmode, C80);
}

TEST(RestoreTextMode, OnlyATextModeIsPutBack) {
    struct Case {
        int saved, expected;
    };
    // 4, -1 and 255 are no text modes, so for them the C40 set just before the call must stay. The
    // six text modes must come back as saved.
    const Case cases[] = {{BW40, BW40},   {C40, C40}, {BW80, BW80}, {C80, C80}, {MONO, MONO},
                          {C4350, C4350}, {4, C40},   {-1, C40},    {255, C40}};
    for (const Case &c : cases) {
        headless::Reset();
        textmode(C40);
        ti.currmode = c.saved;
        RestoreTextMode();
        text_info now;
        gettextinfo(&now);
        EXPECT_EQ(now.currmode, c.expected) << "saved mode " << c.saved;
    }
}

} // namespace
