// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "display/layout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/gamestate.h"
#include "core/menu.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "player/mouse.h"

// Works out where the parts of the table lie and draws them. SetTableOrigin comes first, then
// SetLayoutValues, which derives the other coordinates from xr and yr; the drawing functions and
// the rest of the game read these globals. The frames drawn here also serve as borders for the
// flood fills that later clear cards and messages, so their colours matter. The message row has a
// small state of its own, Line, which lets a passing aside give way again to the message under it.
int xr, yr; // the table's top-left corner on the screen
int CardWidth, CardHt, CardDispl, CardLabelWidth, CardLabelHt;
int XPlayerB, YPlayerB, XHouseB, YHouseB, XDeckB, YDeckB, XDiscardCardB, YDiscardCardB;
int XCribB, YCribB;
int XPlayB, YPlayB, PlayWidth, PlayHt, Y31Cnt1, Y31Cnt2, Y31Cnt3, YCountB;
int XCribBoardB, YCribBoardB, HoleRadius, Gap, HoleSpacing;
int Group1, Group2, Group3, Group4, Group5, Group6;
int XBox, YBox, BoxWidth, BoxHt, BoxDivision, GoShowDiv, ShowMenuDiv;
int XLayB, XLayE, YLayB, YLayE;
int XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE;
int XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE;
int XGoB, XGoE, YGoB, YGoE;
int XShowB, XShowE, YShowB, YShowE;
int XMenuB, XMenuE, YMenuB, YMenuE;
int XMsgB, YMsgB;
int MenuWidth, MenuDivision, MenuHt, MenuBoxHt, XMenu, YMenu;
int XShowTable, YShowTable, ShowTableWidth, ShowTableHt;
int XShowPlayerHand, XShowCribHand, XShowHouseHand;
int Y15, YPairs, YRuns, YFlushes, YNOBS;

namespace {

// The message row's message, as last written, and the aside shown over it (0 for none).
struct MessageLine {
    int FillColor = 3, TextColor = 1, x = 0;
    std::string Text;
    // Asides are numbered upwards from 1. LastAside is carried over whenever Line is rewritten, so
    // that a number still held by a caller is not given out again.
    int Aside = 0, LastAside = 0;
};
MessageLine Line;

void DrawMessage(int FillColor, int TextColor, int x, const char *Text) {
    settextstyle(0, 0, 1);
    setfillstyle(1, FillColor);
    // The fill runs up to the info box lines in colour 9 and covers the old text on its way. A
    // message written in colour 9 would itself stop the next fill.
    floodfill(XMsgB + 4, YMsgB + 4, 9);
    setcolor(TextColor);
    outtextxy(x, YMsgB + 4, Text);
    AnnounceMessage(Text);
}

// A screen larger than the table centres it; a smaller one shows it from its top-left corner.
int CentredOrigin(int ScreenMax, int TableMax) {
    // A screen with getmaxx() of 1023 gives (1023 - 639) / 2 = 192; one of 639 or less gives 0.
    int Origin = (ScreenMax - TableMax) / 2;
    return Origin < 0 ? 0 : Origin;
}

void SetCardValues() {
    CardWidth = 113;
    CardHt = 149;
    CardDispl = 16;
    CardLabelWidth = 16;
    CardLabelHt = 38;
}

void SetHandValues() {
    XPlayerB = xr + 223;
    YPlayerB = yr + 330;
    XHouseB = XPlayerB;
    YHouseB = yr + 1;
    // Two and a half card steps in from the player's hand: 16 * 2.5 = 40 pixels.
    XDeckB = static_cast<int>(XPlayerB + CardDispl * 2.5);
    YDeckB = yr + 165;
    XDiscardCardB = XDeckB;
    YDiscardCardB = YDeckB;
    XCribB = xr + 18;
    YCribB = YDeckB;
}

void SetPlayBoxValues() {
    // Needs XCribB from SetHandValues and CardLabelHt from SetCardValues.
    XPlayB = XCribB + 15;
    YPlayB = yr + 10;
    PlayWidth = 130;
    PlayHt = 135;
    Y31Cnt1 = YPlayB + 16;
    // The rows are one card label and a dividing line apart, 39 pixels: they start 16, 55 and 94
    // below YPlayB.
    Y31Cnt2 = Y31Cnt1 + CardLabelHt + 1;
    Y31Cnt3 = Y31Cnt1 + 2 * (CardLabelHt + 1);
    YCountB = YPlayB + 17;
}

void SetCribBoardValues() {
    XCribBoardB = xr + 480;
    YCribBoardB = yr + 50;
    HoleRadius = 2;
    Gap = 44;
    HoleSpacing = 10;
    // HoleY puts hole k of a group at its y + k * HoleSpacing, so the holes lie 10 to 50 below it.
    // With groups 60 apart, that leaves 20 pixels between the last hole of one and the first of
    // the next.
    Group1 = YCribBoardB + 18;
    Group2 = YCribBoardB + 78;
    Group3 = YCribBoardB + 138;
    Group4 = YCribBoardB + 198;
    Group5 = YCribBoardB + 258;
    Group6 = YCribBoardB + 318;
}

void SetInfoBoxValues() {
    XBox = xr + 33;
    YBox = yr + 358;
    BoxWidth = 130;
    // Six rows of BoxDivision, 6 * 16 = 96; the message row is the last.
    BoxHt = 96;
    BoxDivision = 16;
    GoShowDiv = 28;
    ShowMenuDiv = 76;

    XLayB = XBox;
    XLayE = XBox + BoxWidth;
    YLayB = YBox + BoxDivision;
    YLayE = YBox + 2 * BoxDivision;

    XPlayCardB = XBox;
    XPlayCardE = XBox + BoxWidth;
    // Starts one pixel past the end of the row above, so that a point on the dividing line belongs
    // to one button: lay away ends at YBox + 32, this begins at YBox + 33.
    YPlayCardB = YBox + 2 * BoxDivision + 1;
    YPlayCardE = YBox + 3 * BoxDivision;

    XRearrangeB = XBox;
    XRearrangeE = XBox + BoxWidth;
    YRearrangeB = YBox + 3 * BoxDivision + 1;
    YRearrangeE = YBox + 4 * BoxDivision;

    XGoB = XBox;
    XGoE = XBox + GoShowDiv;
    YGoB = YBox + 4 * BoxDivision + 1;
    YGoE = YBox + 5 * BoxDivision;

    // The fifth row holds three buttons side by side, at 0..28, 29..76 and 77..130 from XBox.
    XShowB = XGoE + 1;
    XShowE = XBox + ShowMenuDiv;
    YShowB = YGoB;
    YShowE = YGoE;

    XMenuB = XShowE + 1;
    XMenuE = XBox + BoxWidth;
    YMenuB = YGoB;
    YMenuE = YGoE;

    XMsgB = XBox;
    YMsgB = YBox + 5 * BoxDivision + 1;
}

void SetMenuValues() {
    MenuWidth = 104;
    MenuDivision = 16;
    MenuHt = 5 * MenuDivision; // the rows of the menu picture
    MenuBoxHt = NumMenuRows * MenuDivision;
}

void SetShowTableValues() {
    XShowTable = xr + 173;
    YShowTable = yr + 30;
    ShowTableWidth = 312;
    ShowTableHt = 406;
    // The three columns are measured back from the table's right edge, 81 pixels apart.
    XShowPlayerHand = XShowTable + ShowTableWidth - 242;
    XShowCribHand = XShowTable + ShowTableWidth - 161;
    XShowHouseHand = XShowTable + ShowTableWidth - 80;
    Y15 = YShowTable + 17;
    YPairs = YShowTable + 173;
    YRuns = YShowTable + 290;
    YFlushes = YShowTable + 329;
    YNOBS = YShowTable + 368;
}

// A frame one pixel outside a row of overlapping cards.
void FrameCardRow(int x, int y, int NumCards) {
    // Drawn in the current colour, which the caller has to set to 7 for ClearCards to find its
    // border. Six cards take 5 * 16 + 113 = 193 pixels.
    rectangle(x - 1, y - 1, x + (NumCards - 1) * CardDispl + CardWidth + 1, y + CardHt + 1);
}

// The texts of the title page, drawn in the current colour.
void DrawTitleTexts() {
    const int XTitleB = xr + 140;
    const int YTitleB = yr + 303;
    settextstyle(1, 0, 8);
    outtextxy(XTitleB, YTitleB, "CRIBBAGE");
    settextstyle(1, 0, 8);
    outtextxy(XTitleB - 11, YTitleB + 70, "   KAV ");
    settextstyle(0, 0, 1);
    outtextxy(xr + 490, yr + 452, "by the Crib Team");
    outtextxy(xr + 490, yr + 465, "Cribbage 1.0");
    outtextxy(xr + 16, yr + 465, "Press a key or click");
}

// A key or a click with any button; the click's button is let go before the menu opens, so
// that the press does not count in the menu too.
void WaitForKeyOrClick() {
    for (;;) {
        if (TakeKey() != NoKey) {
            return;
        }
        unsigned int x, y;
        int ButtonPushed;
        MouseClicks(&x, &y, &ButtonPushed);
        if (ButtonPushed != 0) {
            while (ButtonPushed != 0) {
                MouseClicks(&x, &y, &ButtonPushed);
            }
            return;
        }
    }
}

} // namespace

void SetTableOrigin() {
    xr = CentredOrigin(getmaxx(), 639);
    yr = CentredOrigin(getmaxy(), 479);
}

void SetLayoutValues() {
    // The order counts: the hands use the card sizes, and the play box uses both the card sizes
    // and the crib's place.
    SetCardValues();
    SetHandValues();
    SetPlayBoxValues();
    SetCribBoardValues();
    SetInfoBoxValues();
    SetMenuValues();
    SetShowTableValues();
}

void DrawTableBackground() {
    cleardevice();
    setbkcolor(ScreenColor);
    setcolor(ScreenColor);
    // Stays one pixel inside the frame drawn below, which runs from 0 to 639 and 0 to 479.
    for (int i = 1; i <= 478; i++) {
        line(xr + 1, yr + i, xr + 638, yr + i);
    }
    setcolor(7);
    rectangle(xr, yr, xr + 639, yr + 479);
    setbkcolor(0);
}

void DisplayCribbageScreen() {
    DrawTableBackground();
    DisplayCribBoard(XCribBoardB, YCribBoardB);
    DisplayPlayBox();
    setcolor(7);
    FrameCardRow(XPlayerB, YPlayerB, 6);
    FrameCardRow(XHouseB, YHouseB, 6);
    // Room for four cards, the first three showing CardDispl pixels each.
    rectangle(XCribB - 1, YCribB - 1, XCribB + 3 * CardDispl + CardWidth + 1, YDeckB + CardHt + 1);
    DisplayInfoBox();
}

void DisplayPlayBox() {
    setcolor(7);
    rectangle(XPlayB, YPlayB, XPlayB + PlayWidth - 1, YPlayB + PlayHt - 1);
    settextstyle(0, 0, 1);
    setcolor(9);
    outtextxy(XPlayB, YPlayB + 4, "    COUNT 0     ");
    // Back to 7 for the row lines, the border at which ClearCards stops its fills.
    setcolor(7);
    for (int Y : {Y31Cnt1, Y31Cnt2, Y31Cnt3}) {
        line(XPlayB, Y, XPlayB + PlayWidth - 1, Y);
    }
}

void DisplayInfoBox() {
    setcolor(9);
    rectangle(XBox, YBox, XBox + BoxWidth, YBox + BoxHt);
    for (int k = 1; k <= 5; k++) {
        line(XBox, YBox + k * BoxDivision, XBox + BoxWidth, YBox + k * BoxDivision);
    }
    for (int Div : {GoShowDiv, ShowMenuDiv}) {
        line(XBox + Div, YBox + 4 * BoxDivision, XBox + Div, YBox + 5 * BoxDivision);
    }

    setcolor(1);
    settextstyle(0, 0, 1);
    for (const InfoBoxPart &Part : InfoBox().Parts) {
        WriteCaption(Part);
    }
    const InfoBoxPart Message = InfoBox().Parts[NumInfoBoxParts - 1];
    // The row now shows the blank caption, so that is what an aside would give way to.
    Line = {ScreenColor, 1, Message.x, Message.Caption, 0, Line.LastAside};
}

// Built afresh from the layout globals at each call, so it is of use only after SetLayoutValues.
// The order of the entries is fixed: ButtonPart counts from the second, and DisplayInfoBox takes
// the last as the message row.
InfoBoxTable InfoBox() {
    const Rectangle NoArea{-1, -1, -1, -1};
    const int Row = BoxDivision, Text = 4;
    return {{
        {"    CRIBBAGE    ", XBox + 4, YBox + Text, NoArea, 0},
        {" LAY AWAY CARDS ", XBox, YBox + Row + Text, {XLayB, XLayE, YLayB, YLayE}, 'L'},
        {" PLAY A CARD    ",
         XBox,
         YBox + 2 * Row + Text,
         {XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE},
         'P'},
        {" REARRANGE CARDS",
         XBox,
         YBox + 3 * Row + Text,
         {XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE},
         'R'},
        {" GO", XBox, YBox + 4 * Row + Text, {XGoB, XGoE, YGoB, YGoE}, 'G'},
        {" SHOW", XBox + GoShowDiv, YBox + 4 * Row + Text, {XShowB, XShowE, YShowB, YShowE}, 'S'},
        {" MENU",
         XBox + ShowMenuDiv + 4,
         YBox + 4 * Row + Text,
         {XMenuB, XMenuE, YMenuB, YMenuE},
         'M'},
        {"                ", XBox + 4, YBox + 5 * Row + Text, NoArea, 0},
    }};
}

InfoBoxPart ButtonPart(TableButton Button) {
    // Skips the title in the first entry: a button of value 0 is Parts[1].
    return InfoBox().Parts[1 + Button];
}

void WriteCaption(const InfoBoxPart &Part) {
    outtextxy(Part.x, Part.y, Part.Caption);
}

void DisplayCribBoard(int x, int y) {
    GetCribBoard();
    setcolor(9);
    settextstyle(0, 0, 1);
    outtextxy(x, y - 32, " PLAYER");
    outtextxy(x + 4, y - 32, "         HOUSE");
    // The zeros stand in columns 3 and 11 of 8 pixels, at x + 24 and x + 88, exactly where
    // score.cpp later wipes and writes the totals.
    outtextxy(x, y - 16, "   0       0  ");
    putimage(x, y, CribBoardBuf, COPY_PUT);
    // The picture is held just for this drawing; clearing the pointer keeps the freed buffer from
    // being used again.
    std::free(CribBoardBuf);
    CribBoardBuf = nullptr;
}

void DisplayNumber(int x, int y, int Count) {
    char Text[25];
    std::snprintf(Text, sizeof Text, "%d", Count);
    settextstyle(0, 0, 1);
    // Uses the current colour and does not wipe what was there, so the caller does both.
    outtextxy(x, y, Text);
}

void ClearCards() {
    HideCursor();
    setfillstyle(1, ScreenColor);
    for (int Y : {Y31Cnt1, Y31Cnt2, Y31Cnt3}) {
        // Each fill starts inside a frame and spreads to its lines in colour 7. A gap in a frame
        // would let it run out over the table.
        floodfill(XPlayB + 1, Y + 1, 7);
    }
    floodfill(XHouseB, YHouseB, 7);
    floodfill(XCribB, YCribB, 7);
    // The deck has no frame: this fill is bounded by the table colour around the card.
    floodfill(XDeckB + 10, YDeckB, ScreenColor);
    floodfill(XPlayerB, YPlayerB, 7);
    ShowCursor();
}

void ResetScreenNewSession() {
    // Outside a game the whole table is drawn. In a game with a new session asked for, the drawn
    // table is kept and just the menu and cards are taken off; otherwise nothing happens.
    if (InGame == 0) {
        HideCursor();
        DisplayCribbageScreen();
        ShowCursor();
    } else if (NewSession == 1) {
        HideCursor();
        ReleaseButton(MenuButton);
        XMenu = XPlayB;
        YMenu = YPlayB + 17;
        // Comes before ClearCards, because the picture put back over the play box may hold cards
        // of the old hand.
        putimage(XMenu, YMenu, TempBuf, COPY_PUT);
        std::free(TempBuf);
        TempBuf = nullptr;
        ClearCards();
        ShowCursor();
    }
}

void DisplayTP() {
    DrawTableBackground();
    DTPIcon(xr + 154, yr + 35);
    setcolor(12);
    DrawTitleTexts();
    WaitForKeyOrClick();
    // The same texts at the same places in the table's colour wipe them, which leaves the icon
    // standing and clears the space for the menu.
    setcolor(ScreenColor);
    DrawTitleTexts();
    XMenu = xr + 268;
    YMenu = yr + 350;
    SetupMouse();
    ShowCursor();
    DisplayMenu(XMenu, YMenu);
}

void DTPIcon(int x, int y) {
    GetTPIcon();
    putimage(x, y, TPIconBuf, COPY_PUT);
    std::free(TPIconBuf);
    TPIconBuf = nullptr;
}

void WriteMessage(int FillColor, int TextColor, int x, const char *Text) {
    // Text is copied into Line, so the caller's buffer need not last. Aside goes back to 0, so an
    // aside that this message covers can no longer bring back the one before.
    Line = {FillColor, TextColor, x, Text, 0, Line.LastAside};
    DrawMessage(FillColor, TextColor, x, Text);
}

int WriteAside(const char *Text) {
    const int Width = static_cast<int>(std::strlen(Text)) * 8;
    // Centred at 8 pixels a character: a text two characters short of MessageColumns starts 8
    // pixels further in than a full one.
    DrawMessage(5, 15, XMsgB + 1 + (MessageColumns * 8 - Width) / 2, Text);
    // Line keeps the message underneath; just the number changes, and the caller hands it to
    // TakeBackAside later.
    Line.Aside = ++Line.LastAside;
    return Line.Aside;
}

void TakeBackAside(int Aside) {
    // Acts only if that aside is still the one showing. With aside 4 written over aside 3, taking
    // back 3 does nothing, and taking back 4 restores the message, not aside 3.
    if (Aside != 0 && Aside == Line.Aside) {
        DrawMessage(Line.FillColor, Line.TextColor, Line.x, Line.Text.c_str());
        Line.Aside = 0;
    }
}

void ForgetAside() {
    // The text stays on the screen, but a later TakeBackAside with its number leaves the row
    // alone.
    Line.Aside = 0;
}
