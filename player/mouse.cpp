#include "player/mouse.h"

void SetupMouse() {}

void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    (void)Finalx;
    (void)Finaly;
    (void)ButtonPushed;
}

void HideCursor() {}

void ShowCursor() {}
