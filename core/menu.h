#pragma once
// The main menu.
void DisplayMenu(int XMenu, int YMenu);
void ShowMenu(int x, int y);

// The close handler of the window: a session with wins leaves as EXIT GAME does, so that they
// are offered to the top-ten table; otherwise the program ends at once.
void WindowClosedInSession();
// Whether the session has wins that leaving would offer to the top-ten table.
bool WinsAtStake();
