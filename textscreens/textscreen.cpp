// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreens/textscreen.h"

#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/system.h"

#include "textscreens/topten.h"

#include <initializer_list>

void DrawTextFrame(int XBox, int YBox, int BoxWidth, int BoxHt, char attribute) {
    for (int x = XBox; x <= XBox + BoxWidth; ++x) {
        DisplayTextModeChar(x, YBox, ' ', attribute);
        DisplayTextModeChar(x, YBox + BoxHt, ' ', attribute);
    }
    for (int y = YBox; y <= YBox + BoxHt; ++y) {
        for (int x : {XBox - 1, XBox, XBox + BoxWidth, XBox + BoxWidth + 1}) {
            DisplayTextModeChar(x, y, ' ', attribute);
        }
    }
}

namespace {

constexpr int PageBackHeight = 480 / 4; // the top quarter of the screen
constexpr int LeftAlone = 1;

MouseRegisters ReadMouse() {
    MouseRegisters regs{3, 0, 0, 0};
    MouseDriver(&regs);
    return regs;
}

// After a press: waits for the button to come up, so that the press does not count again on
// the screen that follows; the key it stands for, or 0 for a press of other buttons.
int TapKey(bool PageBefore, bool PageAfter) {
    const MouseRegisters press = ReadMouse();
    for (MouseRegisters now = press; now.bx != 0; now = ReadMouse()) {
        delay(100);
    }
    if (press.bx != LeftAlone) {
        return 0;
    }
    if (PageBefore && press.dx < PageBackHeight) {
        return PgUp;
    }
    return PageAfter ? PgDn : Enter;
}

// What a tap does there, for a page used by touch; the screens' own texts name the keys.
const char *TapMeaning(bool PageBefore, bool PageAfter) {
    if (PageBefore) {
        return PageAfter ? "Tap: next page. Tap the top quarter: page back."
                         : "Tap: close. Tap the top quarter: page back.";
    }
    return PageAfter ? "Tap: next page." : "Tap: close.";
}

} // namespace

int GetTextScreenKey(bool PageBefore, bool PageAfter) {
    SetTapHint(TapMeaning(PageBefore, PageAfter));
    const int key = getch_or_press();
    SetTapHint("");
    if (key == PressedNotKey) {
        return TapKey(PageBefore, PageAfter);
    }
    return key == Esc || key == 'q' ? Enter : key;
}
