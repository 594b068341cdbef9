#include "display/showtable.h"

void DoShow() {}

void DisplayShowTable(int x, int y) {
    (void)x;
    (void)y;
}

void ShowValuesTable(int WhichPlayer) {
    (void)WhichPlayer;
}
