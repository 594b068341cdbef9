// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The main menu.
#include "display/layout.h"

void DisplayMenu(int XMenu, int YMenu);
void ShowMenu(int x, int y);

// Where the menu is drawn: a text screen moves it to its place on the title page.
struct MenuPlace {
    int XMenu, YMenu;
};
// What the menu does once a row has done its part.
enum class MenuNext { Stay, Redraw, Close };

// The rows of the menu, from the top: those of the menu picture, then those drawn below it.
enum MenuRow {
    NewGameRow,
    InstructionsRow,
    BigWinnersRow,
    SoundRow,
    ExitRow,
    LevelRow,
    StatisticsRow
};
constexpr int NumMenuRows = 7;
// A row: its caption, written in blue at 4 pixels from its top left corner, the key that
// chooses it (either case), and what it does.
struct MenuRowPart {
    const char *Caption;
    char Key;
    MenuNext (*Choose)(MenuPlace *Place);
};
struct MenuTable {
    MenuRowPart Rows[NumMenuRows];
};
// The rows as they stand now (the level row shows the level chosen).
MenuTable Menu();
// A row's area for the menu at (XMenu, YMenu), bounds included: its lower line is the next
// row's upper line, and a press there goes to the upper row.
Rectangle MenuRowArea(int XMenu, int YMenu, int Row);

// The close handler of the window: a session with wins leaves as EXIT GAME does, so that they
// are offered to the top-ten table; otherwise the program ends at once.
void WindowClosedInSession();
// Whether the session has wins that leaving would offer to the top-ten table.
bool WinsAtStake();
