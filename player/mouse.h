#pragma once
// The mouse routines every wait of the game uses.
void SetupMouse();
void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);
void HideCursor();
void ShowCursor();
