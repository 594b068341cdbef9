#include "core/menu.h"

void DisplayMenu(int XMenu, int YMenu) {
    (void)XMenu;
    (void)YMenu;
}

void ShowMenu(int x, int y) {
    (void)x;
    (void)y;
}
