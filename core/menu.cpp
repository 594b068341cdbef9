#include "core/menu.h"

#include <cstdlib>

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "textscreens/instructions.h"
#include "textscreens/topten.h"

namespace {

enum MenuRow { NewGameRow, InstructionsRow, BigWinnersRow, SoundRow, ExitRow, NoRow };

const char *const RowLabels[] = {"NEW GAME", "INSTRUCTIONS", "BIG WINNERS", "SOUND ON/OFF",
                                 "EXIT GAME"};

int RowTop(int YMenu, int Row) {
    return YMenu + Row * MenuDivision;
}

// The first row under a press of the left button alone, bounds included, so a press on the
// line between two rows goes to the upper one.
MenuRow RowHit(int XMenu, int YMenu, unsigned int x, unsigned int y, int ButtonPushed) {
    if (ButtonPushed != 1) {
        return NoRow;
    }
    for (int Row = NewGameRow; Row <= ExitRow; Row++) {
        if (Rectangle{XMenu, XMenu + MenuWidth, RowTop(YMenu, Row), RowTop(YMenu, Row + 1)}
                .Contains(x, y)) {
            return static_cast<MenuRow>(Row);
        }
    }
    return NoRow;
}

// The keys of the rows, in row order: N, I, B, S, E in either case. Enter chooses the row the
// arrow keys have reached.
MenuRow KeyRow(int Key, MenuRow Highlighted) {
    if (Key == EnterKey) {
        return Highlighted;
    }
    const char Keys[] = "NIBSE";
    for (int Row = NewGameRow; Row <= ExitRow; Row++) {
        if (IsLetterKey(Key, Keys[Row])) {
            return static_cast<MenuRow>(Row);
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

// Fills a row in the current fill style and writes its label again in the current colour.
void PaintRow(int XMenu, int YMenu, int Row) {
    floodfill(XMenu + 4, RowTop(YMenu, Row) + 4, 9);
    outtextxy(XMenu + 4, RowTop(YMenu, Row) + 4, RowLabels[Row]);
}

void HighlightRow(int XMenu, int YMenu, int Row) {
    HideCursor();
    PaintRow(XMenu, YMenu, Row);
    ShowCursor();
}

// The arrow keys move the yellow highlight one row up (Step -1) or down, round the menu; the
// first arrow reaches the top row going down, the bottom row going up.
MenuRow MoveHighlight(int XMenu, int YMenu, MenuRow From, int Step) {
    const int NumRows = ExitRow + 1;
    const MenuRow To = From == NoRow ? (Step > 0 ? NewGameRow : ExitRow)
                                     : static_cast<MenuRow>((From + Step + NumRows) % NumRows);
    if (From != NoRow) {
        HideCursor();
        setfillstyle(SOLID_FILL, ScreenColor);
        PaintRow(XMenu, YMenu, From);
        ShowCursor();
    }
    setfillstyle(SOLID_FILL, 14);
    HighlightRow(XMenu, YMenu, To);
    return To;
}

void ToggleSound(int XMenu, int YMenu) {
    HighlightRow(XMenu, YMenu, SoundRow);
    delay(300);
    HideCursor();
    setfillstyle(SOLID_FILL, ScreenColor);
    PaintRow(XMenu, YMenu, SoundRow);
    setfillstyle(SOLID_FILL, 14);
    ShowCursor();
    Tone = Tone == 0 ? 2200 : 0;
    delay(500);
}

// The end of the program: the session's wins are offered to the top-ten table first.
[[noreturn]] void LeaveProgram() {
    sys::SetCloseHandler(nullptr); // closing the window from here on ends the program at once
    closegraph();
    DetermineIfInTopTen();
    BookKeeping();
    clrscr();
    sys::exit(0);
}

[[noreturn]] void ExitGame(int XMenu, int YMenu) {
    HideCursor();
    PaintRow(XMenu, YMenu, ExitRow);
    LeaveProgram();
}

// A text screen leaves the table for good: the page is drawn like the title page, with an empty
// box where the menu goes, and the menu moves to its title page place.
void RedrawAfterTextScreen(int *XMenu, int *YMenu) {
    *XMenu = xr + 268;
    *YMenu = yr + 350;
    DrawTableBackground();
    DTPIcon(xr + 154, yr + 35);
    setcolor(9);
    rectangle(*XMenu, *YMenu, *XMenu + MenuWidth, *YMenu + MenuHt);
    setfillstyle(SOLID_FILL, ScreenColor);
    floodfill(*XMenu + 1, *YMenu + 1, 9);
    SetupMouse();
    ShowCursor();
    InGame = 0;
}

void RunTextScreen(void (*Screen)()) {
    restorecrtmode();
    textmode(C80);
    Screen();
    setgraphmode(getgraphmode());
}

// The MENU button pressed while the menu is open. True when the menu closes.
bool CloseWithMenuButton(int XMenu, int YMenu) {
    delay(50);
    if (XMenu == XPlayB && YMenu == YPlayB + 17) {
        HideCursor();
        ReleaseButton(MenuButton);
        ShowCursor();
    }
    if (InGame != 1) {
        return false;
    }
    HideCursor();
    putimage(XMenu, YMenu, TempBuf, COPY_PUT);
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

void ShowMenu(int x, int y) {
    std::free(TempBuf); // an area the title page never put back
    TempBuf = static_cast<unsigned char *>(std::malloc(imagesize(x, y, x + MenuWidth, y + MenuHt)));
    if (TempBuf == nullptr) {
        MemoryFailure();
    }
    getimage(x, y, x + MenuWidth, y + MenuHt, TempBuf);
    putimage(x, y, MenuBuf, COPY_PUT);
}

void DisplayMenu(int XMenu, int YMenu) {
    delay(50);
    MenuRow Highlighted = NoRow; // the row the arrow keys have reached
    for (bool Draw = true;;) {
        if (Draw) {
            HideCursor();
            ShowMenu(XMenu, YMenu);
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
            Highlighted = MoveHighlight(XMenu, YMenu, Highlighted, Key == UpKey ? -1 : 1);
            continue;
        }
        const MenuRow Row =
            Key != NoKey ? KeyRow(Key, Highlighted) : RowHit(XMenu, YMenu, x, y, ButtonPushed);
        switch (Row) {
        case NewGameRow:
            HighlightRow(XMenu, YMenu, NewGameRow);
            NewSession = 1;
            return;
        case InstructionsRow:
            HighlightRow(XMenu, YMenu, InstructionsRow);
            RunTextScreen(DisplayInstructions);
            RedrawAfterTextScreen(&XMenu, &YMenu);
            Draw = true;
            break;
        case BigWinnersRow:
            HighlightRow(XMenu, YMenu, BigWinnersRow);
            RunTextScreen(ShowTopTen);
            RedrawAfterTextScreen(&XMenu, &YMenu);
            Draw = true;
            break;
        case SoundRow:
            ToggleSound(XMenu, YMenu);
            if (Highlighted == SoundRow) {
                HighlightRow(XMenu, YMenu, SoundRow);
            }
            break;
        case ExitRow:
            ExitGame(XMenu, YMenu);
        case NoRow:
            if (Key != NoKey ? IsCloseKey(Key) : MenuButtonHit(x, y, ButtonPushed)) {
                if (CloseWithMenuButton(XMenu, YMenu)) {
                    return;
                }
                Draw = true;
            }
            break;
        }
    }
}
