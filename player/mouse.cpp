#include "player/mouse.h"

#include "core/gamestate.h"
#include "core/menu.h"
#include "display/layout.h"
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

// A button's hot area and its caption; the values are read when used, as the layout is set at
// start.
struct ButtonArea {
    const int &XB, &XE, &YB, &YE;
    InfoBoxCaption Caption;
};

const ButtonArea &Area(TableButton Button) {
    static const ButtonArea Areas[] = {
        {XLayB, XLayE, YLayB, YLayE, LayAwayCaption},
        {XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE, PlayCardCaption},
        {XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE, RearrangeCaption},
        {XGoB, XGoE, YGoB, YGoE, GoCaption},
        {XShowB, XShowE, YShowB, YShowE, ShowCaption},
        {XMenuB, XMenuE, YMenuB, YMenuE, MenuCaption},
    };
    return Areas[Button];
}

void DrawButton(TableButton Button, int FillColor) {
    const ButtonArea &A = Area(Button);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setfillstyle(SOLID_FILL, FillColor);
    floodfill(A.XB + 4, A.YB + 4, 9);
    setcolor(1);
    WriteInfoBoxCaption(A.Caption);
}

bool Within(unsigned int v, int Begin, int End) {
    long Value = static_cast<long>(v);
    return Begin <= Value && Value <= End;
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
    const ButtonArea &A = Area(Button);
    return ButtonPushed == 1 && Within(x, A.XB, A.XE) && Within(y, A.YB, A.YE);
}

int CardHit(int Posn, unsigned int x, unsigned int y, int ButtonPushed) {
    if (Posn < 1 || Posn > 6) {
        return 0;
    }
    const CardRectangle R = CardPosn(Posn);
    return ButtonPushed == 1 && Within(x, R.XB, R.XE) && Within(y, R.YB, R.YE);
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
