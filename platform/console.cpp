// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/console.h"

#include "platform/backend.h"
#include "platform/font8x8.h"
#include "platform/screen.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace platform {
namespace {

constexpr unsigned char Blank = ' ';
constexpr unsigned char LightGreyOnBlack = 0x07;
constexpr int White = 15;

texel cells[TextColumns * TextRows];
int currentMode = C80;
int cursorX = 1, cursorY = 1;
std::string lastPrinted;
std::string tapHint;

bool IsTextMode(int mode) {
    return mode == BW40 || mode == C40 || mode == BW80 || mode == C80 || mode == MONO ||
           mode == C4350;
}

// Resets the attributes as well as the characters, so colours set through TextScreen are lost.
void ClearCells() {
    for (texel &cell : cells) {
        cell = {Blank, LightGreyOnBlack};
    }
    cursorX = cursorY = 1;
}

void ScrollCells() {
    // Copying upwards in place works because each row is read before it is overwritten. Attributes
    // move with their characters.
    for (int i = 0; i < TextColumns * (TextRows - 1); ++i) {
        cells[i] = cells[i + TextColumns];
    }
    for (int i = TextColumns * (TextRows - 1); i < TextColumns * TextRows; ++i) {
        cells[i] = {Blank, LightGreyOnBlack};
    }
}

// In graphics mode a character is drawn in white at its cell's place, 8 pixels across and 16
// down per cell; the bottom row does not scroll.
void DrawOnGraphics(unsigned char c) {
    const unsigned char *glyph = Glyph8x8(c);
    const int left = 8 * (cursorX - 1), top = 16 * (cursorY - 1);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Only set bits are drawn, so whatever was at this place stays visible between the
            // strokes; printing a blank erases nothing.
            if (glyph[row] & (0x80 >> column)) {
                Framebuffer[top + row][left + column] = White;
            }
        }
    }
    // FrameChange looks only at this number in graphics mode; without the step the new character
    // would not be presented.
    ++ScreenVersion;
}

void NextLine(bool graphics) {
    cursorX = 1;
    if (cursorY < TextRows) {
        ++cursorY;
    } else if (!graphics) {
        ScrollCells();
    }
}

void Put(unsigned char c, bool graphics) {
    switch (c) {
    case '\n':
        NextLine(graphics);
        return;
    case '\r':
        cursorX = 1;
        return;
    case '\b':
        // Moves back without erasing and stops at column 1.
        cursorX = cursorX > 1 ? cursorX - 1 : 1;
        return;
    case '\a':
        return;
    default:
        break;
    }
    if (graphics) {
        DrawOnGraphics(c);
    } else {
        cells[TextColumns * (cursorY - 1) + cursorX - 1].character = c;
    }
    // Wraps as soon as column 80 is filled, which keeps cursorX within 1 to 80 for the next write.
    // A "\n" after exactly 80 characters therefore moves down a second line.
    if (++cursorX > TextColumns) {
        NextLine(graphics);
    }
}

} // namespace

void ResetConsole() {
    currentMode = C80;
    ClearCells();
    lastPrinted.clear();
    tapHint.clear();
}

int StartTextMode() {
    return C80;
}

void EnterTextMode(int mode) {
    LeaveGraphics();
    // An unknown mode keeps currentMode, but the screen is still cleared and the mouse ranges
    // reset.
    if (IsTextMode(mode)) {
        currentMode = mode;
    }
    ClearCells();
    ModeChanged();
}

void ModeChanged() {
    cursorX = cursorY = 1;
    ResetMouseRanges();
}

} // namespace platform

using namespace platform;

void gettextinfo(text_info *info) {
    if (info != nullptr) {
        *info = {currentMode, TextColumns, TextRows, cursorX, cursorY};
    }
}

void textmode(int mode) {
    EnterTextMode(mode);
}

void clrscr() {
    ClearCells();
}

void gotoxy(int x, int y) {
    if (x >= 1 && x <= TextColumns && y >= 1 && y <= TextRows) {
        cursorX = x;
        cursorY = y;
    }
}

int cprintf(const char *format, ...) {
    if (format == nullptr) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    // The text is formatted twice, first to measure it and then to store it. The first pass uses
    // up its argument list, so it works on a copy.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        va_end(args);
        return length < 0 ? -1 : 0;
    }
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    // Kept before the output is chosen, so LastPrinted also gives text that went to the terminal.
    // Empty or failed output returns earlier and leaves the previous text.
    lastPrinted = text;

    // On this path neither the cells nor the cursor change.
    if (!InGraphicsMode() && !backend::HasScreen()) {
        backend::WriteTerminal(text.c_str());
        return length;
    }
    for (char c : text) {
        Put(static_cast<unsigned char>(c), InGraphicsMode());
    }
    return length;
}

const std::string &platform::LastPrinted() {
    return lastPrinted;
}

int getch() {
    return backend::ReadKey(false);
}

int getch_or_press() {
    // Must come before ReadKey, which would otherwise answer at once for a press already waiting.
    platform::ForgetMousePress();
    return backend::ReadKey(true);
}

void SetTapHint(const char *hint) {
    tapHint = hint;
}

// The pointer holds until SetTapHint or ResetConsole changes the string.
const char *TapHint() {
    return tapHint.c_str();
}

int kbhit() {
    return backend::KeyWaiting() ? 1 : 0;
}

// Gives the live array, not a copy. Writes to it need no further call to be noticed, as
// FrameChange compares the cells themselves in text mode.
texel *TextScreen() {
    return cells;
}
