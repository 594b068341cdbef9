#include "display/pictures.h"

FILE *infid;                                    // the picture file, open for the whole run
unsigned char *BackCardBuf, *MenuBuf, *ShowBuf; // resident for the run
unsigned char *TPIconBuf, *CribBoardBuf;        // read at each drawing
unsigned char *TempBuf;                         // the one save-under area (menu or show table)

[[noreturn]] void MemoryFailure() {
    for (;;) {
    }
}

void GetBackCard() {}

void GetShowTable() {}

void GetMenu() {}

void GetTPIcon() {}

void GetCribBoard() {}

void DisplayCard(int X, int Y, int WhichComp) {
    (void)X;
    (void)Y;
    (void)WhichComp;
}

void DisplayCardStrip(int X, int Y, int WhichComp) {
    (void)X;
    (void)Y;
    (void)WhichComp;
}

void DisplayCardLabel(int X, int Y, int WhichComp) {
    (void)X;
    (void)Y;
    (void)WhichComp;
}

void ShowBackCard(int x, int y) {
    (void)x;
    (void)y;
}

void ShowCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards) {
    (void)XPlayerB;
    (void)YPlayerB;
    (void)PlayerCards;
    (void)NumPlayerCards;
}

void ShowPortionOfCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards,
                        int StartPosn) {
    (void)XPlayerB;
    (void)YPlayerB;
    (void)PlayerCards;
    (void)NumPlayerCards;
    (void)StartPosn;
}
