#include "display/layout.h"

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
int MenuWidth, MenuDivision, MenuHt, XMenu, YMenu;
int XShowTable, YShowTable, ShowTableWidth, ShowTableHt;
int XShowPlayerHand, XShowCribHand, XShowHouseHand;
int Y15, YPairs, YRuns, YFlushes, YNOBS;

void SetTableOrigin() {}

void SetLayoutValues() {}

void DisplayCribbageScreen() {}

void DisplayPlayBox() {}

void DisplayInfoBox() {}

void DisplayCribBoard(int x, int y) {
    (void)x;
    (void)y;
}

void DisplayNumber(int x, int y, int Count) {
    (void)x;
    (void)y;
    (void)Count;
}

void ClearCards() {}

void ResetScreenNewSession() {}

void DisplayTP() {}

void DTPIcon(int x, int y) {
    (void)x;
    (void)y;
}

void WriteMessage(int FillColor, int TextColor, int x, const char *Text) {
    (void)FillColor;
    (void)TextColor;
    (void)x;
    (void)Text;
}
