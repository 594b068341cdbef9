// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "harness.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/menu.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"
#include "player/rearrange.h"

#include <gtest/gtest.h>

namespace playertest {

Point CardPoint(int Posn) {
    const Rectangle r = CardPosn(Posn);
    return {r.XB + 8, r.YB + 60};
}

Point MenuRowPoint(int XMenu, int YMenu, int Row) {
    const Rectangle r = MenuRowArea(XMenu, YMenu, Row);
    return {r.XB + 40, (r.YB + r.YE) / 2};
}

// Both events are stamped from a single reading of the virtual clock, so the release falls exactly
// HoldMs after the press. Nothing waits here: the call returns before the game has seen either
// event, and their effect can only be checked at a later poll.
void Click(Point p, int Buttons, unsigned long HoldMs) {
    const unsigned long now = headless::NowMs();
    headless::QueueMouse(now, p.x, p.y, Buttons);
    headless::QueueMouse(now + HoldMs, p.x, p.y, 0);
}

int ColourAt(int x, int y) {
    return getpixel(x, y);
}

int MessageColour() {
    return ColourAt(XMsgB + 2, YMsgB + 1);
}

std::vector<unsigned char> Screen() {
    std::vector<unsigned char> image(imagesize(0, 0, 639, 479));
    getimage(0, 0, 639, 479, image.data());
    return image;
}

// The screen is cut into four strips around the rectangle: above, left, right and below. A
// rectangle touching an edge leaves an empty strip, which is skipped: Left 0 makes the left strip
// end at -1. Two results are comparable only when taken with the same rectangle.
std::vector<unsigned char> ScreenExcept(int Left, int Top, int Right, int Bottom) {
    std::vector<unsigned char> pixels;
    auto add = [&pixels](int l, int t, int r, int b) {
        if (l > r || t > b) {
            return;
        }
        std::vector<unsigned char> image(imagesize(l, t, r, b));
        getimage(l, t, r, b, image.data());
        pixels.insert(pixels.end(), image.begin(), image.end());
    };
    add(0, 0, 639, Top - 1);
    add(0, Top, Left - 1, Bottom);
    add(Right + 1, Top, 639, Bottom);
    add(0, Bottom + 1, 639, 479);
    return pixels;
}

// The tests deal cards from index 1, so seven entries of a hand are slot 0 and six cards. Two
// snapshots match only if every value agrees in this fixed order.
std::vector<int> GameState() {
    std::vector<int> s;
    auto add = [&s](const int *values, int n) { s.insert(s.end(), values, values + n); };
    add(PlayerCards, 7);
    add(CribCards, 6);
    add(TPlayerCards, 7);
    add(THouseCards, 7);
    add(CountArray, 9);
    for (int v : {NumPlayerCards, NumHouseCards, NumCribCards, TNumPlayerCards, TNumHouseCards,
                  CountTot, NumCountEntries, Num31Cnts, PlayerGo, HouseGo, PTotScore, HTotScore,
                  PlayerWins, HouseWins, GamesWon, InGame, NewSession, Tone}) {
        s.push_back(v);
    }
    return s;
}

void SetUpTable() {
    InitializeDriver();
    InitGlobalVbles();
    support::LayTable("CRDDKCRI.dat");
}

void Script::Add(Point p, std::string Note, std::function<void()> Check, int Buttons,
                 unsigned long HoldMs) {
    Steps_.push_back({p, Buttons, HoldMs, std::move(Note), std::move(Check), {}});
}

// Buttons stays 0 here, so the Finger flag alone tells Poll to act.
void Script::Tap(Point p, std::string Note, std::function<void()> Check) {
    Steps_.push_back({p, 0, 0, std::move(Note), std::move(Check), {}, true});
}

// With no button, finger or codes, Poll runs the check and goes straight on to the next step in
// the same call.
void Script::Expect(std::string Note, std::function<void()> Check) {
    Steps_.push_back({{-1, -1}, 0, 0, std::move(Note), std::move(Check), {}});
}

void Script::Keys(std::vector<int> Codes, std::string Note, std::function<void()> Check) {
    Steps_.push_back({{-1, -1}, 0, 0, std::move(Note), std::move(Check), std::move(Codes)});
}

// The callback keeps a pointer to this object, so the script must neither move nor be destroyed
// while polls can still come.
void Script::Install() {
    headless::SetPollCallback([this] { Poll(); });
}

void Script::Poll() {
    if (Observer) {
        Observer();
    }
    if (!headless::AtMouseRead() || headless::NowMs() < NextFreeMs_) {
        return;
    }
    while (!Steps_.empty()) {
        // The step leaves the queue before its check runs, so a check may append further steps,
        // and the loop picks them up.
        Step step = std::move(Steps_.front());
        Steps_.pop_front();
        Done_.push_back(step.Note);
        if (step.Check) {
            SCOPED_TRACE("before: " + step.Note);
            step.Check();
        }
        if (step.Finger) {
            headless::QueueTap(headless::NowMs(), step.At.x, step.At.y);
            NextFreeMs_ = headless::NowMs() + 150; // past the read that takes it
            return;
        }
        if (step.Buttons != 0) {
            Click(step.At, step.Buttons, step.HoldMs);
            // With the default hold of 150, the next step waits until 200 ms after the press, 50
            // ms past the release.
            NextFreeMs_ = headless::NowMs() + step.HoldMs + 50;
            return;
        }
        if (!step.Codes.empty()) {
            for (int code : step.Codes) {
                headless::QueueKey(headless::NowMs(), code);
            }
            // The wait takes one key a sample, 100 ms apart, the first at the next sample.
            NextFreeMs_ = headless::NowMs() + 300 + 100 * step.Codes.size();
            return;
        }
    }
    // Throwing unwinds the game routine that is still waiting for input, which returns control to
    // the test.
    throw ScriptEnded{Done_.empty() ? "nothing" : Done_.back()};
}

// True as soon as the last step has been taken, even if the game has not yet read its input.
bool Script::Finished() const {
    return Steps_.empty();
}

} // namespace playertest
