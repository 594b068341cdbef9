// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/fankeys.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "player/mouse.h"
#include "player/turn.h"

namespace {

// Keeps a row of digits above the fan up to date by difference: the mark each place should have
// follows from the keyboard flag, the picked place and FanSize(), and a place is repainted when
// that differs from the mark recorded as drawn. The record must match the screen, so once the
// table is wiped ForgetFanKeys has to clear it, or ShowFanKeys would skip digits that are gone.
enum class Mark { Blank, Digit, Pressed };

struct FanKeys {
    bool InUse = false;
    int Picked = 0;
    Mark Drawn[7] = {}; // at places 1..6
};
FanKeys Keys;

// The digit of place Posn: 8 pixels high, in the table's strip between the deck and the fan.
int DigitX(int Posn) {
    return XPlayerB + (Posn - 1) * CardDispl + 4;
}
int DigitY() {
    return YPlayerB - 11;
}

void DrawDigit(int Posn, int Color) {
    const char Text[2] = {static_cast<char>('0' + Posn), '\0'};
    settextstyle(0, 0, 1);
    setcolor(Color);
    outtextxy(DigitX(Posn), DigitY(), Text);
}

// The box behind a pressed digit, two pixels wider on each side.
void FillBox(int Posn, int Color) {
    setcolor(Color);
    // Eleven rows, from two above the digit to the one just below its eight.
    for (int y = DigitY() - 2; y <= DigitY() + 8; y++) {
        line(DigitX(Posn) - 2, y, DigitX(Posn) + 9, y);
    }
}

// The old mark goes first. Clearing a pressed box wipes its digit too, so going from Pressed to
// Digit draws the digit again.
void Redraw(int Posn, Mark From, Mark To) {
    if (From == Mark::Pressed) {
        FillBox(Posn, ScreenColor);
    } else if (From == Mark::Digit && To == Mark::Blank) {
        DrawDigit(Posn, ScreenColor);
    }
    if (To == Mark::Pressed) {
        FillBox(Posn, 14);
        DrawDigit(Posn, 1);
    } else if (To == Mark::Digit && From != Mark::Digit) {
        DrawDigit(Posn, 1);
    }
}

Mark Wanted(int Posn) {
    // With four cards in the fan, places 5 and 6 become Blank and their digits are erased.
    if (!Keys.InUse || Posn > FanSize()) {
        return Mark::Blank;
    }
    return Posn == Keys.Picked ? Mark::Pressed : Mark::Digit;
}

} // namespace

void KeysInUse(bool InUse) {
    Keys.InUse = InUse;
}

void ShowFanKeys() {
    bool Hidden = false;
    for (int Posn = 1; Posn <= 6; Posn++) {
        const Mark To = Wanted(Posn);
        if (To != Keys.Drawn[Posn]) {
            // The cursor is hidden at the first change, so a sample that changes nothing leaves it
            // alone.
            if (!Hidden) {
                HideCursor();
                Hidden = true;
            }
            Redraw(Posn, Keys.Drawn[Posn], To);
            Keys.Drawn[Posn] = To;
        }
    }
    if (Hidden) {
        ShowCursor();
    }
}

void PickFanPlace(int Posn) {
    Keys.Picked = Posn;
    if (NewSession == 0) {
        ShowFanKeys();
    }
}

// Switching InUse off for one pass makes every place Blank; restoring it lets the digits return at
// the next ShowFanKeys.
void HideFanKeys() {
    const bool InUse = Keys.InUse;
    Keys.InUse = false;
    Keys.Picked = 0;
    ShowFanKeys();
    Keys.InUse = InUse;
}

void ForgetFanKeys() {
    Keys = {Keys.InUse, 0, {}};
}
