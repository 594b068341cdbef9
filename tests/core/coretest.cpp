// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "coretest.h"

#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/table.h"

#include "core/cycle.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

namespace coretest {

// Sets up the table for the core tests and reads back what the program showed and sounded.
// StartTable builds on StartBareTable; one of them has to run before TextShown or AlreadyShown,
// which compare pixels of the graphics screen. ClickNow and TonesSince work in the virtual time of
// the headless backend.
void StartBareTable() {
    headless::Reset();
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    InitGlobalVbles();
    cleardevice();
    DisplayInfoBox();
}

void StartTable() {
    StartBareTable();
    support::ReleaseProgramResources(); // what an earlier test left
    support::LayTable((support::RunDir() / "CRDDKCRI.dat").string());
}

void ClickNow(int x, int y, int buttons) {
    headless::QueueMouse(headless::NowMs(), x, y, buttons);
    headless::QueueMouse(headless::NowMs() + 1, x, y, 0);
}

// Compares two maps of the box, one of the pixels in the wanted colour and one of the glyphs drawn
// afresh. A text of spaces therefore passes only when no pixel has that colour.
bool TextShown(int x, int y, const std::string &text, int color) {
    const int width = 8 * static_cast<int>(text.size());
    // Draw the text on a blank copy of its box to learn its glyph pixels, then put the box back.
    std::vector<unsigned char> saved(imagesize(x, y, x + width - 1, y + 7));
    getimage(x, y, x + width - 1, y + 7, saved.data());
    std::vector<bool> shown, glyph;
    for (int dy = 0; dy < 8; dy++) {
        for (int dx = 0; dx < width; dx++) {
            // The pixel is read before the next line wipes it, so one pass does both.
            shown.push_back(getpixel(x + dx, y + dy) == color);
            putpixel(x + dx, y + dy, 0);
        }
    }
    // The drawing colour is put back after the text; the text style stays as set here.
    const int previousColor = getcolor();
    setcolor(15);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(x, y, text.c_str());
    setcolor(previousColor);
    for (int dy = 0; dy < 8; dy++) {
        for (int dx = 0; dx < width; dx++) {
            glyph.push_back(getpixel(x + dx, y + dy) == 15);
        }
    }
    putimage(x, y, saved.data(), COPY_PUT);
    return shown == glyph;
}

// Nothing is restored: after a false result the screen keeps what draw painted, and later checks
// see it.
bool AlreadyShown(const std::function<void()> &draw) {
    const std::vector<unsigned char> before = Screen();
    draw();
    return Screen() == before;
}

std::vector<Tone> TonesSince(unsigned long startMs) {
    std::vector<Tone> tones;
    for (const headless::ToneRecord &t : headless::Tones()) {
        // Also keeps the unsigned subtraction from wrapping: with startMs 1000 a tone at 1200 is
        // given as 200, and one at 900 is dropped.
        if (t.startMs >= startMs) {
            tones.push_back({t.frequency, t.startMs - startMs, t.durationMs});
        }
    }
    return tones;
}

} // namespace coretest
