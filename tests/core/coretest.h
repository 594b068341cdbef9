// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the core tests share: a started table, text recognised on the screen, the tone log.
#include "tests/support/screen.h"

#include <functional>
#include <string>
#include <vector>

namespace coretest {

// The headless backend reset, the graphics started, the program defaults set, the screen
// cleared and the information box drawn (no picture needed).
void StartBareTable();

// StartBareTable, then the picture file of the run folder opened with the resident pictures
// loaded, the whole table drawn and the cursor shown.
void StartTable();

// A press at the current virtual time, released a millisecond later: the next mouse read sees
// it once.
void ClickNow(int x, int y, int buttons = 1);

// True when the text, in the 8 x 8 font at (x, y), is what the screen shows in this colour:
// exactly its glyph pixels have the colour, none around them in its box.
bool TextShown(int x, int y, const std::string &text, int color);

// True when the drawing leaves the screen as it is: what it draws is already shown.
bool AlreadyShown(const std::function<void()> &draw);

using support::Screen;

struct Tone {
    unsigned frequency;
    unsigned long startMs, durationMs;
    bool operator==(const Tone &) const = default;
};
std::vector<Tone> TonesSince(unsigned long startMs); // start times relative to startMs

} // namespace coretest
