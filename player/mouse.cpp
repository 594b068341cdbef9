#include "player/mouse.h"

#include "core/gamestate.h"
#include "core/menu.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/showtable.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "player/rearrange.h"

namespace {

enum MouseService {
    ShowService = 1,
    HideService = 2,
    ReadService = 3,
    MoveService = 4,
    XRangeService = 7,
    YRangeService = 8
};

MouseRegisters CallMouse(int Service, int cx = 0, int dx = 0) {
    MouseRegisters Regs{Service, 0, cx, dx};
    MouseDriver(&Regs);
    return Regs;
}

// A button's hot area, where the layout places it now, and its caption.
struct ButtonArea {
    Rectangle Hot;
    InfoBoxCaption Caption;
};

ButtonArea Area(TableButton Button) {
    const ButtonArea Areas[] = {
        {{XLayB, XLayE, YLayB, YLayE}, LayAwayCaption},
        {{XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE}, PlayCardCaption},
        {{XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE}, RearrangeCaption},
        {{XGoB, XGoE, YGoB, YGoE}, GoCaption},
        {{XShowB, XShowE, YShowB, YShowE}, ShowCaption},
        {{XMenuB, XMenuE, YMenuB, YMenuE}, MenuCaption},
    };
    return Areas[Button];
}

void DrawButton(TableButton Button, int FillColor) {
    const ButtonArea A = Area(Button);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setfillstyle(SOLID_FILL, FillColor);
    floodfill(A.Hot.XB + 4, A.Hot.YB + 4, 9);
    setcolor(1);
    WriteInfoBoxCaption(A.Caption);
}

} // namespace

void SetupMouse() {
    CallMouse(YRangeService, yr, yr + 470);
    CallMouse(XRangeService, xr, xr + 630);
    CallMouse(MoveService, xr + 315, yr + 320);
}

void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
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

void PressButton(TableButton Button) {
    DrawButton(Button, 14);
}

void ReleaseButton(TableButton Button) {
    DrawButton(Button, ScreenColor);
}

int ButtonHit(TableButton Button, unsigned int x, unsigned int y, int ButtonPushed) {
    return ButtonPushed == 1 && Area(Button).Hot.Contains(x, y);
}

int CardHit(int Posn, unsigned int x, unsigned int y, int ButtonPushed) {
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

bool LiveButtons(unsigned int x, unsigned int y, int *ButtonPushed) {
    if (ButtonHit(MenuButton, x, y, *ButtonPushed)) {
        *ButtonPushed = 0;
        return !MenuAction();
    }
    if (ButtonHit(ShowButton, x, y, *ButtonPushed)) {
        *ButtonPushed = 0;
        DoShow();
    }
    return true;
}

bool WaitForTableClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    WaitForClick(Finalx, Finaly, ButtonPushed);
    return LiveButtons(*Finalx, *Finaly, ButtonPushed);
}
