#pragma once
// The main menu.
void DisplayMenu(int XMenu, int YMenu);
void ShowMenu(int x, int y);
