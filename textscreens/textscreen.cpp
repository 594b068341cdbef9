// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreens/textscreen.h"

#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/system.h"

#include "textscreens/topten.h"

#include <initializer_list>
#include <string>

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

constexpr int QuarterHeight = 480 / 4; // the top quarter pages back, the bottom one may be a key
constexpr int LeftAlone = 1;

MouseRegisters ReadMouse() {
    MouseRegisters regs{3, 0, 0, 0};
    MouseDriver(&regs);
    return regs;
}

// After a press: waits for the button to come up, so that the press does not count again on
// the screen that follows; the key it stands for, or 0 for a press of other buttons.
int TapKey(bool PageBefore, bool PageAfter, const BottomTap &Bottom) {
    const MouseRegisters press = ReadMouse();
    for (MouseRegisters now = press; now.bx != 0; now = ReadMouse()) {
        delay(100);
    }
    if (press.bx != LeftAlone) {
        return 0;
    }
    if (PageBefore && press.dx < QuarterHeight) {
        return PgUp;
    }
    if (Bottom.Key != 0 && press.dx >= 480 - QuarterHeight) {
        return Bottom.Key;
    }
    return PageAfter ? PgDn : Enter;
}

// What a tap does there, for a page used by touch; the screens' own texts name the keys.
std::string TapMeaning(bool PageBefore, bool PageAfter, const BottomTap &Bottom) {
    std::string meaning = PageAfter ? "Tap: next page."
                          : Bottom.Elsewhere != nullptr
                              ? std::string("Tap: ") + Bottom.Elsewhere + "."
                              : "Tap: close.";
    if (PageBefore) {
        meaning += " Tap the top quarter: page back.";
    }
    if (Bottom.Key != 0) {
        meaning += std::string(" Tap the bottom quarter: ") + Bottom.Does + ".";
    }
    return meaning;
}

} // namespace

int GetTextScreenKey(bool PageBefore, bool PageAfter, BottomTap Bottom) {
    SetTapHint(TapMeaning(PageBefore, PageAfter, Bottom).c_str());
    const int key = getch_or_press();
    SetTapHint("");
    if (key == PressedNotKey) {
        return TapKey(PageBefore, PageAfter, Bottom);
    }
    return key == Esc || key == 'q' ? Enter : key;
}
