#include "textscreens/topten.h"

TopTenType TopTen[10];

void DetermineIfInTopTen() {}

void ShowTopTen() {}

void DisplayTopTen() {}

void GetInitials(char *Initials) {
    (void)Initials;
}

void DisplayTextModeChar(int x, int y, char character, char attribute) {
    (void)x;
    (void)y;
    (void)character;
    (void)attribute;
}
