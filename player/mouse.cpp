#include "player/mouse.h"

void SetupMouse() {}

void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    (void)Finalx;
    (void)Finaly;
    (void)ButtonPushed;
}

void HideCursor() {}

void ShowCursor() {}

void WaitForClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed) {
    (void)Finalx;
    (void)Finaly;
    (void)ButtonPushed;
}

void PressButton(TableButton Button) {
    (void)Button;
}

void ReleaseButton(TableButton Button) {
    (void)Button;
}

int ButtonHit(TableButton Button, unsigned int x, unsigned int y, int ButtonPushed) {
    (void)Button;
    (void)x;
    (void)y;
    (void)ButtonPushed;
    return 0;
}

int CardHit(int Posn, unsigned int x, unsigned int y, int ButtonPushed) {
    (void)Posn;
    (void)x;
    (void)y;
    (void)ButtonPushed;
    return 0;
}

void MenuAction() {}
