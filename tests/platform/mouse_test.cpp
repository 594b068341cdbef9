// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "tests/support/folders.h"
#include "tests/support/png_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the mouse through MouseDriver, choosing the service by the number in ax, and checks the
// answers against input queued at set times. The tests use 1 to show the cursor, 2 to hide it, 3
// to read buttons and position, 4 to move it, and 7 and 8 to set the horizontal and vertical
// range. Queued input takes effect once the headless clock, moved on by delay, has reached its
// time. Call builds the registers for one request, and Read turns the answer of service 3 into a
// Click that can be compared and printed.
MouseRegisters Call(int ax, int cx = 0, int dx = 0) {
    MouseRegisters regs{ax, 0, cx, dx};
    MouseDriver(&regs);
    return regs;
}

struct Click {
    // Buttons are bits: 1 is the left, 2 the right and 3 both.
    int buttons, x, y;
    bool operator==(const Click &) const = default;
};

Click Read() {
    const MouseRegisters r = Call(3);
    return {r.bx, r.cx, r.dx};
}

// Googletest finds this by the argument's namespace and prints it when a comparison fails, so it
// has to stay in the same namespace as Click.
std::ostream &operator<<(std::ostream &out, const Click &c) {
    return out << "buttons " << c.buttons << " at " << c.x << ", " << c.y;
}

class Mouse : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
    }
};

TEST_F(Mouse, HideAndShowNest) {
    struct Step {
        int service, counter;
    };
    // From the start state (hidden once).
    const std::vector<Step> steps = {{1, 0},  {1, 0}, {2, -1}, {2, -2},
                                     {1, -1}, {1, 0}, {1, 0},  {2, -1}};
    EXPECT_EQ(headless::MouseHideCounter(), -1);
    for (const Step &s : steps) {
        // Showing raises the counter but never above 0, so a second show is not saved up against a
        // later hide. Hiding goes on counting down: after two hides, one show gives -1 and only
        // the next gives 0.
        Call(s.service);
        EXPECT_EQ(headless::MouseHideCounter(), s.counter);
    }
}

TEST_F(Mouse, RangesClampThePosition) {
    Call(8, 0, 470); // as the table sets them up
    Call(7, 630, 0); // given the wrong way round
    Call(4, 315, 320);
    EXPECT_EQ(Read(), (Click{0, 315, 320}));
    Call(4, 700, -5);
    EXPECT_EQ(Read(), (Click{0, 630, 0}));
    // Time 0 is already due, so the next read takes this event. Queued positions are clamped just
    // like those set by service 4: 639, 479 becomes 630, 470.
    headless::QueueMouse(0, 639, 479, 0);
    EXPECT_EQ(Read(), (Click{0, 630, 470}));
    Call(7, 100, 200); // narrowing the range moves the cursor into it
    EXPECT_EQ(headless::MouseX(), 200);
    setgraphmode(getgraphmode()); // a mode change gives the full range back
    Call(4, 639, 479);
    EXPECT_EQ(Read(), (Click{0, 639, 479}));
}

TEST_F(Mouse, NoClickIsLostBetweenReads) {
    struct Event {
        unsigned long at;
        int x, y, buttons;
    };
    struct Case {
        const char *name;
        std::vector<Event> events;
        std::vector<Click> reads; // one read every 100 ms from 100 on
    };
    const std::vector<Case> cases = {
        {"press and release between reads: down at the press, then up",
         {{10, 100, 100, 1}, {20, 200, 200, 0}},
         {{1, 100, 100}, {0, 200, 200}}},
        {"a held button stays down, at the current position",
         {{10, 100, 100, 1}, {150, 120, 130, 1}},
         {{1, 100, 100}, {1, 120, 130}, {1, 120, 130}}},
        {"right button alone", {{10, 50, 60, 2}, {30, 50, 60, 0}}, {{2, 50, 60}, {0, 50, 60}}},
        {"two presses between reads: both buttons, the first press's place",
         {{10, 10, 10, 1}, {20, 10, 10, 0}, {30, 30, 30, 2}, {40, 30, 30, 0}},
         {{3, 10, 10}, {0, 30, 30}}},
        {"a move without a press", {{10, 300, 200, 0}}, {{0, 300, 200}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the clock back to 0, so that the event times of each case count from here.
        headless::Reset();
        for (const Event &e : c.events) {
            headless::QueueMouse(e.at, e.x, e.y, e.buttons);
        }
        for (const Click &expected : c.reads) {
            // Events up to the new time become due: one at 10 is seen by the first read, at 100,
            // and one at 150 by the second, at 200.
            delay(100);
            EXPECT_EQ(Read(), expected);
        }
    }
}

// What the harnesses rely on: each read is reported once, after it took the input due, and a
// click queued from that report is taken by the next read, not by the one reported.
TEST_F(Mouse, EveryReadIsReportedAndInputQueuedThenIsTakenByTheNextRead) {
    struct Report {
        unsigned long atMs, reads;
        bool operator==(const Report &) const = default;
    };
    std::vector<Report> reports;
    headless::SetPollCallback([&] {
        // The callback runs at other polls too, such as those of a delay; only mouse reads are
        // recorded.
        if (headless::AtMouseRead()) {
            reports.push_back({headless::NowMs(), headless::MouseReads()});
            // Only the first report queues a click. Its press at 100 ms and release at 101 ms both
            // fall before the second read, which must still return the press; the third returns
            // the release.
            if (reports.size() == 1) {
                headless::QueueMouse(headless::NowMs(), 40, 50, 1);
                headless::QueueMouse(headless::NowMs() + 1, 40, 50, 0);
            }
        }
    });
    std::vector<Click> reads;
    for (int sample = 0; sample < 3; sample++) {
        delay(100);
        reads.push_back(Read());
    }
    // The callback holds references to this test's local variables, so it must be gone before they
    // are.
    headless::SetPollCallback(nullptr);
    EXPECT_EQ(reports, (std::vector<Report>{{100, 1}, {200, 2}, {300, 3}}));
    EXPECT_EQ(reads, (std::vector<Click>{{0, 0, 0}, {1, 40, 50}, {0, 40, 50}}));
    delay(10);
    EXPECT_FALSE(headless::AtMouseRead()) << "a delay is no read";
}

TEST_F(Mouse, CursorIsDrawnOnlyInThePictureAndOnlyWhenShown) {
    setbkcolor(0);
    Call(4, 100, 100);
    const std::string path = (support::ArtifactsDir() / "platform_cursor.png").string();
    support::RgbPicture picture;
    ASSERT_TRUE(headless::SavePng(path));
    ASSERT_TRUE(support::ReadPng(path, picture));
    EXPECT_EQ(picture.At(100, 100), 0u); // hidden at the start
    EXPECT_EQ(picture.At(101, 105), 0u);

    // One show is enough, since the counter starts at -1 and the cursor appears at 0.
    Call(1);
    ASSERT_TRUE(headless::SavePng(path));
    ASSERT_TRUE(support::ReadPng(path, picture));
    EXPECT_EQ(picture.At(101, 105), 0xFFFFFFu); // inside the arrow
    EXPECT_EQ(getpixel(101, 105), 0);           // never in the screen's pixels
}

} // namespace
