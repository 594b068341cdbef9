// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/mouse.h"

#include "core/gamestate.h"
#include "core/menu.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/showtable.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "player/fankeys.h"
#include "player/hint.h"
#include "player/rearrange.h"
#include "player/turn.h"

#include <string>

namespace {

// Turns mouse samples and typed keys into the choices the table's waits act on. SampleTable takes
// one sample, in which a click goes before a key, and maps either to a TableChoice;
// WaitForTableChoice repeats that until something was done, then LiveChoice carries out MENU and
// SHOW on the spot. The polling loops have no pause of their own and rely on the delay in
// MouseClicks. PressButton and ReleaseButton draw without hiding the cursor, so their callers
// bracket them with HideCursor and ShowCursor.
enum MouseService {
    ShowService = 1,
    HideService = 2,
    ReadService = 3,
    MoveService = 4,
    XRangeService = 7,
    YRangeService = 8
};

// The driver answers in the same registers it was called with, so the struct is passed by address
// and then returned.
MouseRegisters CallMouse(int Service, int cx = 0, int dx = 0) {
    MouseRegisters Regs{Service, 0, cx, dx};
    MouseDriver(&Regs);
    return Regs;
}

void DrawButton(TableButton Button, int FillColor) {
    const InfoBoxPart Part = ButtonPart(Button);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setfillstyle(SOLID_FILL, FillColor);
    // The fill starts inside the button and spreads up to its border in colour 9. It paints over
    // the caption, which is why the caption is written afterwards.
    floodfill(Part.Hot.XB + 4, Part.Hot.YB + 4, 9);
    setcolor(1);
    WriteCaption(Part);
}

constexpr char HintKey = 'H';
constexpr TableButton Buttons[] = {LayAwayButton, PlayCardButton, RearrangeButton,
                                   GoButton,      ShowButton,     MenuButton};

// The choice a key typed at the table makes: a button, a place of the fan as a click on its
// card would, or nothing.
TableChoice KeyChoice(int Key) {
    for (TableButton Button : Buttons) {
        if (IsLetterKey(Key, ButtonPart(Button).Key)) {
            return {TableChoice::Button, Button, 0, true};
        }
    }
    // '3' gives 3; letters and extended keys fall outside 1 to 6 and end as Nothing.
    const int Posn = Key - '0';
    if (Posn >= 1 && Posn <= 6) {
        const TableChoice Place{TableChoice::Place, LayAwayButton, Posn, true};
        if (FanPlaceHeld(Posn)) {
            return Place;
        }
        Refuse(Place, "NO CARD AT " + std::to_string(Posn));
    }
    return {};
}

} // namespace

void SetupMouse() {
    CallMouse(YRangeService, yr, yr + 470);
    CallMouse(XRangeService, xr, xr + 630);
    CallMouse(MoveService, xr + 315, yr + 320);
}

void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    // Limits a waiting loop to about ten samples a second.
    delay(100);
    MouseRegisters Regs = CallMouse(ReadService);
    *Finalx = static_cast<unsigned int>(Regs.cx);
    *Finaly = static_cast<unsigned int>(Regs.dx);
    *ButtonPushed = Regs.bx;
}

void HideCursor() {
    CallMouse(HideService);
}

void ShowCursor() {
    CallMouse(ShowService);
}

void WaitForClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    *ButtonPushed = 0;
    while (*ButtonPushed == 0) {
        MouseClicks(Finalx, Finaly, ButtonPushed);
    }
}

int TakeKey() {
    if (!kbhit()) {
        return NoKey;
    }
    const int Key = getch();
    // A first code of 0 announces an extended key: 0 then 72 gives 328, which is UpKey. Without a
    // second code waiting, the result is NoKey, as another getch would block.
    if (Key != 0) {
        return Key;
    }
    return kbhit() ? ExtendedKey + getch() : NoKey;
}

bool IsLetterKey(int Key, char Letter) {
    return Key == Letter || Key == Letter - 'A' + 'a';
}

void SampleClickOrKey(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed, int *Key) {
    // Looked up before the delay in MouseClicks, so a key typed during that pause stays queued for
    // the next sample.
    const bool KeyTyped = kbhit() != 0;
    MouseClicks(Finalx, Finaly, ButtonPushed);
    *Key = *ButtonPushed == 0 && KeyTyped ? TakeKey() : NoKey;
}

void WaitForClickOrKey(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed, int *Key) {
    do {
        SampleClickOrKey(Finalx, Finaly, ButtonPushed, Key);
    } while (*ButtonPushed == 0 && *Key == NoKey);
}

void PressButton(TableButton Button) {
    DrawButton(Button, 14);
}

void ReleaseButton(TableButton Button) {
    DrawButton(Button, ScreenColor);
}

int ButtonHit(TableButton Button, unsigned int x, unsigned int y, int ButtonPushed) {
    return ButtonPushed == 1 && ButtonPart(Button).Hot.Contains(x, y);
}

int CardHit(int Posn, unsigned int x, unsigned int y, int ButtonPushed) {
    // Keeps CardPosn from being asked about a place outside the fan.
    if (Posn < 1 || Posn > 6) {
        return 0;
    }
    return ButtonPushed == 1 && CardPosn(Posn).Contains(x, y);
}

int FanCardHit(unsigned int x, unsigned int y, int ButtonPushed) {
    for (int k = 1; k <= 6; k++) {
        if (CardHit(k, x, y, ButtonPushed)) {
            return k;
        }
    }
    return 0;
}

bool MenuAction() {
    HideCursor();
    PressButton(MenuButton);
    ShowCursor();
    XMenu = XPlayB;
    YMenu = YPlayB + 17;
    DisplayMenu(XMenu, YMenu);
    return NewSession == 1;
}

void AnnounceTurn(const char *Message) {
    HideCursor();
    WriteMessage(1, 15, XMsgB + 8, Message);
    ShowCursor();
    AttentionBeep();
}

TableChoice ClickChoice(unsigned int x, unsigned int y, int ButtonPushed) {
    for (TableButton Button : Buttons) {
        if (ButtonHit(Button, x, y, ButtonPushed)) {
            return {TableChoice::Button, Button, 0};
        }
    }
    if (int Posn = FanCardHit(x, y, ButtonPushed)) {
        return {TableChoice::Place, LayAwayButton, Posn};
    }
    return {};
}

bool SampleTable(TableChoice *Choice) {
    unsigned int x, y;
    int ButtonPushed, Key;
    // Done before the sample's pause, so the digits match the fan while the player decides.
    ShowFanKeys();
    SampleClickOrKey(&x, &y, &ButtonPushed, &Key);
    if (ButtonPushed != 0) {
        TableUsed(false);
        *Choice = ClickChoice(x, y, ButtonPushed);
        // ClickChoice knows just the position and the button, so the finger flag is added here.
        Choice->ByFinger = PressByFinger();
        return true;
    }
    if (Key == NoKey) {
        return false;
    }
    // Noted before the key is interpreted, so even a key that is then dropped counts as use of the
    // keyboard.
    TableUsed(true);
    // H is used up here: false keeps the wait sampling, and the caller never sees the key as a
    // choice.
    if (IsLetterKey(Key, HintKey)) {
        ShowHint();
        return false;
    }
    *Choice = KeyChoice(Key);
    return Choice->What != TableChoice::Nothing;
}

// The choice is cleared before the action runs. MenuAction's result is turned round: true there
// means NEW GAME, false here ends the wait.
bool LiveChoice(TableChoice *Choice) {
    if (Choice->Is(MenuButton)) {
        *Choice = {};
        return !MenuAction();
    }
    if (Choice->Is(ShowButton)) {
        *Choice = {};
        DoShow();
    }
    return true;
}

bool LiveButtons(unsigned int x, unsigned int y, int *ButtonPushed) {
    TableChoice Choice = ClickChoice(x, y, *ButtonPushed);
    // Tested before LiveChoice, which clears the choice and would leave nothing to recognise.
    if (Choice.Is(MenuButton) || Choice.Is(ShowButton)) {
        *ButtonPushed = 0;
    }
    return LiveChoice(&Choice);
}

// True can come with a choice of Nothing, after a click on an empty spot or once MENU or SHOW was
// used up, so callers must be ready for it and wait again.
bool WaitForTableChoice(TableChoice *Choice) {
    while (!SampleTable(Choice)) {
    }
    return LiveChoice(Choice);
}
