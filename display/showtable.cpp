// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "display/showtable.h"

#include <cstdlib>

#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "player/mouse.h"

namespace {

// What the table lists for one hand, and the left edge of its column.
struct ShowColumn {
    int XColumn;
    const int *Fifteens;
    int Num15Entries;
    const int *Pairs;
    int NumPairs;
    const int *Straight;
    int StraightLen;
    const int *Flush;
    int FlushLen;
    int Nobs;
};

bool FindShowColumn(int WhichPlayer, ShowColumn *Column) {
    switch (WhichPlayer) {
    case HouseSide:
        *Column = {XShowHouseHand + 1, HFifteenArray, HNum15Entries, HPairArray, HNumPairs,
                   HStraightArray,     HStraightLen,  HFlushArray,   HFlushLen,  HNOBS};
        return true;
    case CribSide:
        *Column = {XShowCribHand + 1, CFifteenArray, CNum15Entries, CPairArray, CNumPairs,
                   CStraightArray,    CStraightLen,  CFlushArray,   CFlushLen,  CNOBS};
        return true;
    case PlayerSide:
        *Column = {XShowPlayerHand + 1, PFifteenArray, PNum15Entries, PPairArray, PNumPairs,
                   PStraightArray,      PStraightLen,  PFlushArray,   PFlushLen,  PNOBS};
        return true;
    default:
        return false;
    }
}

int RowStep() {
    return CardLabelHt + 1;
}

// Five labels a row, wrapping to the next row whatever fifteen a card belongs to.
void ShowFifteens(const ShowColumn &Column) {
    int Row = 0;
    int Place = 0;
    for (int n = 1; n <= Column.Num15Entries; n++) {
        if (Place == 5) {
            Row++;
            Place = 0;
        }
        DisplayCardLabel(Column.XColumn + Place * CardLabelWidth, Y15 + Row * RowStep(),
                         Column.Fifteens[n]);
        Place++;
    }
}

// Two pairs a row: the odd pair in label columns 0 and 1, the even pair in 2 and 3.
void ShowPairs(const ShowColumn &Column) {
    for (int p = 1; p <= Column.NumPairs; p++) {
        const int y = YPairs + (p - 1) / 2 * RowStep();
        const int x = Column.XColumn + (p % 2 == 1 ? 0 : 2) * CardLabelWidth;
        DisplayCardLabel(x, y, Column.Pairs[2 * p - 1]);
        DisplayCardLabel(x + CardLabelWidth, y, Column.Pairs[2 * p]);
    }
}

void ShowOneRow(int XColumn, int y, const int *Cards, int NumCards) {
    for (int n = 1; n <= NumCards; n++) {
        DisplayCardLabel(XColumn + (n - 1) * CardLabelWidth, y, Cards[n]);
    }
}

} // namespace

void DoShow() {
    HideCursor();
    PressButton(ShowButton);
    DisplayShowTable(XShowTable, YShowTable);
    ShowCursor();

    // SHOW closes the table, and so does any key.
    unsigned int x = 0, y = 0;
    int ButtonPushed = 0, Key = NoKey;
    do {
        WaitForClickOrKey(&x, &y, &ButtonPushed, &Key);
    } while (Key == NoKey && !ButtonHit(ShowButton, x, y, ButtonPushed));

    HideCursor();
    ReleaseButton(ShowButton);
    putimage(XShowTable, YShowTable, TempBuf, COPY_PUT);
    std::free(TempBuf);
    TempBuf = nullptr;
    ShowCursor();
}

void DisplayShowTable(int x, int y) {
    // The title page's menu area is never put back; it must not stay held beside this one.
    std::free(TempBuf);
    const int Right = x + ShowTableWidth + 2;
    const int Bottom = y + ShowTableHt;
    TempBuf = static_cast<unsigned char *>(std::malloc(imagesize(x, y, Right, Bottom)));
    if (TempBuf == nullptr) {
        MemoryFailure();
    }
    getimage(x, y, Right, Bottom, TempBuf);
    putimage(x, y, ShowBuf, COPY_PUT);
    ShowValuesTable(PlayerSide);
    ShowValuesTable(CribSide);
    ShowValuesTable(HouseSide);
}

void ShowValuesTable(int WhichPlayer) {
    ShowColumn Column;
    if (!FindShowColumn(WhichPlayer, &Column)) {
        return;
    }
    ShowFifteens(Column);
    ShowPairs(Column);
    ShowOneRow(Column.XColumn, YRuns, Column.Straight, Column.StraightLen);
    ShowOneRow(Column.XColumn, YFlushes, Column.Flush, Column.FlushLen);
    if (Column.Nobs != 0) {
        DisplayCardLabel(Column.XColumn, YNOBS, Column.Nobs);
    }
}
