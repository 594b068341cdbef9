// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The geometry of the table, its frame and boxes, the title page.
#include <cstdint>

// An area of the screen from its begin corner (XB, YB) to its end corner (XE, YE), both
// included: a hot area, a card's place, a row of the menu. The layout values that bound an area
// are its corners.
struct Rectangle {
    int XB, XE, YB, YE;
    bool Contains(std::int64_t x, std::int64_t y) const {
        return XB <= x && x <= XE && YB <= y && y <= YE;
    }
};

extern int xr, yr; // the table's top-left corner on the screen

extern int CardWidth, CardHt, CardDispl, CardLabelWidth, CardLabelHt;
extern int XPlayerB, YPlayerB, XHouseB, YHouseB, XDeckB, YDeckB, XDiscardCardB, YDiscardCardB;
extern int XCribB, YCribB;
extern int XPlayB, YPlayB, PlayWidth, PlayHt, Y31Cnt1, Y31Cnt2, Y31Cnt3, YCountB;
extern int XCribBoardB, YCribBoardB, HoleRadius, Gap, HoleSpacing;
extern int Group1, Group2, Group3, Group4, Group5, Group6;
extern int XBox, YBox, BoxWidth, BoxHt, BoxDivision, GoShowDiv, ShowMenuDiv;
extern int XLayB, XLayE, YLayB, YLayE;
extern int XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE;
extern int XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE;
extern int XGoB, XGoE, YGoB, YGoE;
extern int XShowB, XShowE, YShowB, YShowE;
extern int XMenuB, XMenuE, YMenuB, YMenuE;
extern int XMsgB, YMsgB;
// MenuHt is the height of the menu picture, MenuBoxHt that of the whole menu, with the rows
// drawn below the picture.
extern int MenuWidth, MenuDivision, MenuHt, MenuBoxHt, XMenu, YMenu;
extern int XShowTable, YShowTable, ShowTableWidth, ShowTableHt;
extern int XShowPlayerHand, XShowCribHand, XShowHouseHand;
extern int Y15, YPairs, YRuns, YFlushes, YNOBS;

// The two steps of InitGlobalVbles that belong to the table: its origin first, then (after the
// game defaults) every other value.
void SetTableOrigin();
void SetLayoutValues();

// The cyan inside of the table, its light grey frame and black beyond it: the ground of the
// table and of the title page.
void DrawTableBackground();
void DisplayCribbageScreen();
void DisplayPlayBox();
void DisplayInfoBox();
// The buttons of the information box.
enum TableButton {
    LayAwayButton,
    PlayCardButton,
    RearrangeButton,
    GoButton,
    ShowButton,
    MenuButton
};
// A part of the information box: its caption, written in blue where the box first shows it
// (pressing and releasing a button write it there again), and for a button its hot area and the
// key that presses it (either case).
struct InfoBoxPart {
    const char *Caption;
    int x, y;
    Rectangle Hot;
    char Key;
};
// The information box from the top, as the layout places it now: the title, the buttons in
// TableButton order, the message row.
constexpr int NumInfoBoxParts = 8;
struct InfoBoxTable {
    InfoBoxPart Parts[NumInfoBoxParts];
};
InfoBoxTable InfoBox();
InfoBoxPart ButtonPart(TableButton Button);
void WriteCaption(const InfoBoxPart &Part); // in the current colour
void DisplayCribBoard(int x, int y);
void DisplayNumber(int x, int y, int Count);
void ClearCards();
void ResetScreenNewSession();
void DisplayTP();
void DTPIcon(int x, int y);

// A message in the message row of the information box: the row filled up to its light blue
// border, then the text at (x, YMsgB + 4). The caller hides the cursor.
void WriteMessage(int FillColor, int TextColor, int x, const char *Text);

// An aside over the message row, for a player who asked (a hint's figures, why a key was
// refused): at most MessageColumns characters, centred, white on magenta. The message it covers
// is kept: TakeBackAside writes it again, while that aside is the one shown. The callers hide
// the cursor.
constexpr int MessageColumns = 16;
int WriteAside(const char *Text); // the aside's number, for TakeBackAside
void TakeBackAside(int Aside);
void ForgetAside(); // the table has gone: nothing to take back
