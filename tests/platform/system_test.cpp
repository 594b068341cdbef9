// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks random numbers, time, waiting, exit and sound on a virtual clock that delay moves
// forward, so the tests compare exact milliseconds. The clock, the generator, the exit hook and
// the tone log are shared by the whole process. SetUp therefore resets them before each test, and
// some tests reset again midway to begin a second case from zero.
class System : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
    }
};

TEST_F(System, RandomNumbersCoverTheirRange) {
    sys::srand(12345);
    int lowest = sys::RAND_MAX, highest = 0, below = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const int r = sys::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, sys::RAND_MAX);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        below += r < 16384;
    }
    EXPECT_LT(lowest, 20);
    EXPECT_GT(highest, sys::RAND_MAX - 20);
    // With 100000 draws, the count below 16384 may stray 2000 from 50000.
    EXPECT_NEAR(below, draws / 2, draws / 50); // both dealers equally likely
}

TEST_F(System, SeedsRepeatTheirSequence) {
    auto sequence = [](unsigned seed) {
        sys::srand(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(sys::rand());
        }
        return values;
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
    headless::Reset();
    // A generator merely reset must match seed 1, as C's rand does before any srand. Each side
    // sets its own starting state, so the order of evaluation does not matter.
    EXPECT_EQ(sequence(1), [] {
        headless::Reset();
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(sys::rand());
        }
        return values;
    }());
}

TEST_F(System, DelayAdvancesTheVirtualClockAndTheSeconds) {
    headless::SetEpochSeconds(1000);
    EXPECT_EQ(sys::time(nullptr), 1000);
    delay(1500);
    delay(600);
    EXPECT_EQ(headless::NowMs(), 2100u);
    long stored = 0;
    // 2100 ms add two whole seconds to 1000; the remaining 100 ms are dropped.
    EXPECT_EQ(sys::time(&stored), 1002);
    EXPECT_EQ(stored, 1002);
}

TEST_F(System, WaitsBeyondTheTimeLimitStarve) {
    headless::SetTimeLimitMs(1000);
    delay(1000);
    // Reaching the limit exactly is allowed, one millisecond more is not.
    EXPECT_THROW(delay(1), headless::Starved);
    headless::Reset();
    headless::SetTimeLimitMs(50);
    headless::QueueKey(60, 'x');
    // The key is due at 60 ms, past the limit of 50, so getch throws instead of returning it.
    EXPECT_THROW(getch(), headless::Starved);
    headless::Reset();
    delay(headless::DefaultTimeLimitMs);
    try {
        MouseRegisters regs{3, 0, 0, 0};
        delay(100);
        MouseDriver(&regs);
        FAIL() << "a wait past the default limit went on";
    } catch (const headless::Starved &starved) {
        EXPECT_EQ(starved.atMs, headless::DefaultTimeLimitMs + 100);
    }
}

TEST_F(System, PollCallbackCanFeedInput) {
    int polls = 0;
    headless::SetPollCallback([&] {
        if (++polls == 3) {
            headless::QueueKey(headless::NowMs(), 'k');
        }
    });
    delay(10);
    MouseRegisters regs{3, 0, 0, 0};
    MouseDriver(&regs);
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(polls, 3);
    // The callback refers to the local polls, so it has to go before the test returns.
    headless::SetPollCallback(nullptr);
    EXPECT_THROW(getch(), headless::Starved);
}

TEST_F(System, ExitEndsThroughTheHookOrThrows) {
    try {
        sys::exit(1);
        FAIL();
    } catch (const sys::ProgramExit &exit) {
        EXPECT_EQ(exit.status, 1);
    }
    static int seen = -1;
    sys::SetExitHook([](int status) {
        seen = status;
        throw 42;
    });
    // The hook leaves by throwing an int, which tells its way out from the ProgramExit thrown
    // without a hook.
    EXPECT_THROW(sys::exit(0), int);
    EXPECT_EQ(seen, 0);
    headless::Reset(); // the hook goes
    EXPECT_THROW(sys::exit(3), sys::ProgramExit);
}

TEST_F(System, ToneLogHoldsWhatIsHeard) {
    sound(2200);
    delay(300);
    nosound();
    sound(0); // silence
    delay(300);
    nosound();
    sound(100);
    delay(100);
    sound(300); // a new tone ends the previous one
    delay(100);
    nosound();
    nosound();
    const std::vector<headless::ToneRecord> &tones = headless::Tones();
    // Neither the silence nor the second nosound adds a record.
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].frequency, 2200u);
    EXPECT_EQ(tones[0].startMs, 0u);
    EXPECT_EQ(tones[0].durationMs, 300u);
    EXPECT_EQ(tones[1].frequency, 100u);
    EXPECT_EQ(tones[1].startMs, 600u);
    EXPECT_EQ(tones[1].durationMs, 100u);
    EXPECT_EQ(tones[2].frequency, 300u);
    EXPECT_EQ(tones[2].durationMs, 100u);
    headless::ClearTones();
    EXPECT_TRUE(headless::Tones().empty());
    sound(18);
    delay(10);
    nosound();
    EXPECT_TRUE(headless::Tones().empty());
}

} // namespace
