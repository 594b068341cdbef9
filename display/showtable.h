#pragma once
// The show table overlay.
void DoShow();
void DisplayShowTable(int x, int y);
void ShowValuesTable(int WhichPlayer);
