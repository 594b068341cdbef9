// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/menu.h"

#include <cstdlib>

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/options.h"
#include "core/tally.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "textscreens/instructions.h"
#include "textscreens/statistics.h"
#include "textscreens/topten.h"

namespace {

constexpr int NoRow = -1;

// The first row under a press of the left button alone, bounds included, so a press on the
// line between two rows goes to the upper one.
int RowHit(const MenuPlace &Place, unsigned int x, unsigned int y, int ButtonPushed) {
    if (ButtonPushed != 1) {
        return NoRow;
    }
    for (int Row = 0; Row < NumMenuRows; Row++) {
        if (MenuRowArea(Place.XMenu, Place.YMenu, Row).Contains(x, y)) {
            return Row;
        }
    }
    return NoRow;
}

// The row of a key, in either case. Enter chooses the row the arrow keys have reached.
int KeyRow(int Key, int Highlighted) {
    if (Key == EnterKey) {
        return Highlighted;
    }
    const MenuTable Rows = Menu();
    for (int Row = 0; Row < NumMenuRows; Row++) {
        if (IsLetterKey(Key, Rows.Rows[Row].Key)) {
            return Row;
        }
    }
    return NoRow;
}

// M (the MENU button's own key) and Esc do what a press on the MENU button does.
bool IsCloseKey(int Key) {
    return IsLetterKey(Key, ButtonPart(MenuButton).Key) || Key == EscKey;
}

// Any button counts on the MENU button.
bool MenuButtonHit(unsigned int x, unsigned int y, int ButtonPushed) {
    return ButtonHit(MenuButton, x, y, ButtonPushed != 0 ? 1 : 0);
}

// Fills a row in the current fill style and writes its caption again in the current colour.
void PaintRow(const MenuPlace &Place, int Row) {
    const Rectangle Area = MenuRowArea(Place.XMenu, Place.YMenu, Row);
    floodfill(Area.XB + 4, Area.YB + 4, 9);
    outtextxy(Area.XB + 4, Area.YB + 4, Menu().Rows[Row].Caption);
}

void HighlightRow(const MenuPlace &Place, int Row) {
    HideCursor();
    PaintRow(Place, Row);
    ShowCursor();
}

// The rows below the menu picture, drawn as the picture draws its own: a light blue frame
// round each, the caption in blue on the table colour.
void DrawRowsBelowPicture(int x, int y) {
    setcolor(9);
    setfillstyle(SOLID_FILL, ScreenColor);
    for (int Row = MenuHt / MenuDivision; Row < NumMenuRows; Row++) {
        const Rectangle Area = MenuRowArea(x, y, Row);
        rectangle(Area.XB, Area.YB, Area.XE, Area.YE);
        floodfill(Area.XB + 4, Area.YB + 4, 9);
    }
    setcolor(1);
    for (int Row = MenuHt / MenuDivision; Row < NumMenuRows; Row++) {
        const Rectangle Area = MenuRowArea(x, y, Row);
        outtextxy(Area.XB + 4, Area.YB + 4, Menu().Rows[Row].Caption);
    }
}

// The arrow keys move the yellow highlight one row up (Step -1) or down, round the menu; the
// first arrow reaches the top row going down, the bottom row going up.
int MoveHighlight(const MenuPlace &Place, int From, int Step) {
    const int To = From == NoRow ? (Step > 0 ? 0 : NumMenuRows - 1)
                                 : (From + Step + NumMenuRows) % NumMenuRows;
    if (From != NoRow) {
        HideCursor();
        setfillstyle(SOLID_FILL, ScreenColor);
        PaintRow(Place, From);
        ShowCursor();
    }
    setfillstyle(SOLID_FILL, 14);
    HighlightRow(Place, To);
    return To;
}

// A row that switches a choice flashes yellow for 300 ms and shows the choice made.
void SwitchRow(const MenuPlace &Place, int Row, void (*Switch)()) {
    HighlightRow(Place, Row);
    delay(300);
    Switch();
    HideCursor();
    setfillstyle(SOLID_FILL, ScreenColor);
    PaintRow(Place, Row);
    setfillstyle(SOLID_FILL, 14);
    ShowCursor();
}

MenuNext ToggleSound(MenuPlace *Place) {
    SwitchRow(*Place, SoundRow, [] { Tone = Tone == 0 ? 2200 : 0; });
    delay(500);
    return MenuNext::Stay;
}

// The level chosen is kept in the settings file; the session in play keeps its own until the
// next NEW GAME, as the message row says when there is one.
MenuNext ToggleLevel(MenuPlace *Place) {
    SwitchRow(*Place, LevelRow, [] {
        GameOptions.level = GameOptions.level == Level::Standard ? Level::Expert : Level::Standard;
    });
    if (InGame == 1) {
        HideCursor();
        WriteMessage(14, 1, XMsgB + 2, "AT NEXT NEW GAME");
        ShowCursor();
    }
    SaveOptions(GameOptions);
    delay(500);
    return MenuNext::Stay;
}

// The end of the program: the session's wins are offered to the top-ten table first.
[[noreturn]] void LeaveProgram() {
    sys::SetCloseHandler(nullptr); // closing the window from here on ends the program at once
    TallyGameLeft();
    closegraph();
    DetermineIfInTopTen();
    BookKeeping();
    clrscr();
    sys::exit(0);
}

[[noreturn]] MenuNext ExitGame(MenuPlace *Place) {
    HideCursor();
    PaintRow(*Place, ExitRow);
    LeaveProgram();
}

MenuNext StartNewSession(MenuPlace *Place) {
    HighlightRow(*Place, NewGameRow);
    NewSession = 1;
    return MenuNext::Close;
}

// A text screen leaves the table for good: the page is drawn like the title page, with an empty
// box where the menu goes, and the menu moves to its title page place.
void RedrawAfterTextScreen(MenuPlace *Place) {
    Place->XMenu = xr + 268;
    Place->YMenu = yr + 350;
    DrawTableBackground();
    DTPIcon(xr + 154, yr + 35);
    setcolor(9);
    rectangle(Place->XMenu, Place->YMenu, Place->XMenu + MenuWidth, Place->YMenu + MenuBoxHt);
    setfillstyle(SOLID_FILL, ScreenColor);
    floodfill(Place->XMenu + 1, Place->YMenu + 1, 9);
    SetupMouse();
    ShowCursor();
    InGame = 0;
}

MenuNext RunTextScreen(MenuPlace *Place, int Row, void (*Screen)()) {
    HighlightRow(*Place, Row);
    restorecrtmode();
    textmode(C80);
    Screen();
    setgraphmode(getgraphmode());
    RedrawAfterTextScreen(Place);
    return MenuNext::Redraw;
}

MenuNext ShowInstructions(MenuPlace *Place) {
    return RunTextScreen(Place, InstructionsRow, DisplayInstructions);
}

MenuNext ShowBigWinners(MenuPlace *Place) {
    return RunTextScreen(Place, BigWinnersRow, ShowTopTen);
}

MenuNext ShowPlayersRecord(MenuPlace *Place) {
    return RunTextScreen(Place, StatisticsRow, ShowStatistics);
}

// The MENU button pressed while the menu is open. True when the menu closes.
bool CloseWithMenuButton(const MenuPlace &Place) {
    delay(50);
    if (Place.XMenu == XPlayB && Place.YMenu == YPlayB + 17) {
        HideCursor();
        ReleaseButton(MenuButton);
        ShowCursor();
    }
    if (InGame != 1) {
        return false;
    }
    HideCursor();
    putimage(Place.XMenu, Place.YMenu, TempBuf, COPY_PUT);
    std::free(TempBuf);
    TempBuf = nullptr;
    ShowCursor();
    return true;
}

} // namespace

bool WinsAtStake() {
    return GamesWon > 0;
}

void WindowClosedInSession() {
    if (WinsAtStake()) {
        LeaveProgram();
    }
}

MenuTable Menu() {
    return {{
        {"NEW GAME", 'N', StartNewSession},
        {"INSTRUCTIONS", 'I', ShowInstructions},
        {"BIG WINNERS", 'B', ShowBigWinners},
        {"SOUND ON/OFF", 'S', ToggleSound},
        {"EXIT GAME", 'E', ExitGame},
        {PartOf(GameOptions.level).Caption, 'L', ToggleLevel},
        {"STATISTICS", 'T', ShowPlayersRecord},
    }};
}

Rectangle MenuRowArea(int XMenu, int YMenu, int Row) {
    return {XMenu, XMenu + MenuWidth, YMenu + Row * MenuDivision, YMenu + (Row + 1) * MenuDivision};
}

void ShowMenu(int x, int y) {
    std::free(TempBuf); // an area the title page never put back
    TempBuf =
        static_cast<unsigned char *>(std::malloc(imagesize(x, y, x + MenuWidth, y + MenuBoxHt)));
    if (TempBuf == nullptr) {
        MemoryFailure();
    }
    getimage(x, y, x + MenuWidth, y + MenuBoxHt, TempBuf);
    putimage(x, y, MenuBuf, COPY_PUT);
    DrawRowsBelowPicture(x, y);
}

void DisplayMenu(int XMenu, int YMenu) {
    delay(50);
    MenuPlace Place{XMenu, YMenu};
    int Highlighted = NoRow; // the row the arrow keys have reached
    for (bool Draw = true;;) {
        if (Draw) {
            HideCursor();
            ShowMenu(Place.XMenu, Place.YMenu);
            ShowCursor();
            Draw = false;
            Highlighted = NoRow;
        }
        unsigned int x, y;
        int ButtonPushed, Key;
        WaitForClickOrKey(&x, &y, &ButtonPushed, &Key);
        setfillstyle(SOLID_FILL, 14);
        setcolor(1);
        if (Key == UpKey || Key == DownKey) {
            Highlighted = MoveHighlight(Place, Highlighted, Key == UpKey ? -1 : 1);
            continue;
        }
        const int Row = Key != NoKey ? KeyRow(Key, Highlighted) : RowHit(Place, x, y, ButtonPushed);
        if (Row != NoRow) {
            switch (Menu().Rows[Row].Choose(&Place)) {
            case MenuNext::Close:
                return;
            case MenuNext::Redraw:
                Draw = true;
                break;
            case MenuNext::Stay:
                if (Highlighted == Row) {
                    HighlightRow(Place, Row);
                }
                break;
            }
        } else if (Key != NoKey ? IsCloseKey(Key) : MenuButtonHit(x, y, ButtonPushed)) {
            if (CloseWithMenuButton(Place)) {
                return;
            }
            Draw = true;
        }
    }
}
