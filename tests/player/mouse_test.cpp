// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "display/layout.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "player/mouse.h"

#include <gtest/gtest.h>

namespace {

// Checks the mouse routines against the headless platform, which keeps the cursor, hide counter,
// clock and event queue. Tests queue timed events, call a routine and then read the clock and
// outputs to see which sample met which event. Positions depend on the global origin xr and yr,
// set before SetupMouse. The last test compares whole screens around a press and release.
class MouseRoutines : public ::testing::Test {
  protected:
    void SetUp() override {
        // The platform state is global, so each test needs a fresh start: the hide counter at -1
        // and the first mouse sample at 100 ms.
        headless::Reset();
    }
};

TEST_F(MouseRoutines, SetupConfinesTheCursorToTheTableAndCentresIt) {
    struct Origin {
        int x, y;
    };
    // The second origin catches limits that ignore xr and yr: at 80, 60 a move to 2000, 2000 must
    // stop at 710, 530.
    for (Origin o : {Origin{0, 0}, Origin{80, 60}}) {
        xr = o.x;
        yr = o.y;
        SetupMouse();
        EXPECT_EQ(headless::MouseX(), xr + 315);
        EXPECT_EQ(headless::MouseY(), yr + 320);
        struct Move {
            int x, y, ExpectedX, ExpectedY;
        };
        const Move moves[] = {
            {-50, -50, xr, yr},
            {2000, 2000, xr + 630, yr + 470},
            {xr + 630, yr + 470, xr + 630, yr + 470},
            {xr + 12, yr + 34, xr + 12, yr + 34},
        };
        for (const Move &m : moves) {
            MouseRegisters regs{4, 0, m.x, m.y};
            MouseDriver(&regs);
            EXPECT_EQ(headless::MouseX(), m.ExpectedX) << "to " << m.x << " at origin " << xr;
            EXPECT_EQ(headless::MouseY(), m.ExpectedY) << "to " << m.y << " at origin " << yr;
        }
    }
}

TEST_F(MouseRoutines, HideAndShowNestLikeTheDriver) {
    ASSERT_EQ(headless::MouseHideCounter(), -1);
    ShowCursor();
    EXPECT_EQ(headless::MouseHideCounter(), 0);
    ShowCursor();
    EXPECT_EQ(headless::MouseHideCounter(), 0) << "a show never raises the counter above 0";
    HideCursor(); // an outer drawing stretch
    // Two hides take the counter from 0 to -2, so one show reaches only -1.
    HideCursor(); // an inner one
    ShowCursor();
    EXPECT_EQ(headless::MouseHideCounter(), -1) << "the inner show leaves the cursor hidden";
    ShowCursor();
    EXPECT_EQ(headless::MouseHideCounter(), 0);
}

TEST_F(MouseRoutines, ClicksAreSampledEvery100MsAndReportThePressedState) {
    xr = yr = 0;
    SetupMouse();
    headless::QueueMouse(250, 40, 430, 1);
    // The press must still show in the sample at 300; the release appears one sample later, at
    // 400.
    headless::QueueMouse(260, 40, 430, 0); // released before the next sample
    headless::QueueMouse(420, 300, 400, 2);
    // No sample expects 7, so an output that MouseClicks leaves unwritten shows up.
    unsigned int x = 7, y = 7;
    int buttons = 7;
    struct Sample {
        unsigned long At;
        unsigned int x, y;
        int Buttons;
    };
    const Sample samples[] = {
        {100, 315, 320, 0}, {200, 315, 320, 0}, {300, 40, 430, 1},
        {400, 40, 430, 0},  {500, 300, 400, 2}, {600, 300, 400, 2},
    };
    for (const Sample &s : samples) {
        MouseClicks(&x, &y, &buttons);
        EXPECT_EQ(headless::NowMs(), s.At);
        EXPECT_EQ(x, s.x) << "at " << s.At;
        EXPECT_EQ(y, s.y) << "at " << s.At;
        EXPECT_EQ(buttons, s.Buttons) << "at " << s.At;
    }
}

TEST_F(MouseRoutines, WaitForClickReturnsOnTheFirstSampleWithAButtonDown) {
    xr = yr = 0;
    SetupMouse();
    headless::QueueMouse(550, 120, 430, 4);
    unsigned int x, y;
    // A stale nonzero value must not end the wait: the samples up to 500 find no button, and the
    // one at 600 finds the press.
    int buttons = 3;
    WaitForClick(&x, &y, &buttons);
    EXPECT_EQ(headless::NowMs(), 600u);
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(x, 120u);
    EXPECT_EQ(y, 430u);
}

// Pressing and releasing a button writes its caption exactly where the information box first
// wrote it: after the release the table is as it was, pixel for pixel.
class ButtonCaptions : public playertest::TableTest {};

TEST_F(ButtonCaptions, PressAndReleaseLeaveTheCaptionWhereTheBoxWroteIt) {
    const std::vector<unsigned char> table = playertest::Screen();
    for (const TableButton b :
         {LayAwayButton, PlayCardButton, RearrangeButton, GoButton, ShowButton, MenuButton}) {
        SCOPED_TRACE(b);
        PressButton(b);
        EXPECT_TRUE(support::ButtonShownPressed(b));
        ReleaseButton(b);
        // Comparing with the one starting screen also catches pixels left by earlier buttons.
        EXPECT_TRUE(playertest::Screen() == table) << "the caption moved";
    }
}

} // namespace
