#pragma once
// The mouse routines every wait of the game uses.
void SetupMouse();
void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);
void HideCursor();
void ShowCursor();

// Polls MouseClicks until a button is down.
void WaitForClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);

// The buttons of the information box, their highlight and their hot areas.
enum TableButton {
    LayAwayButton,
    PlayCardButton,
    RearrangeButton,
    GoButton,
    ShowButton,
    MenuButton
};
void PressButton(TableButton Button);   // yellow, caption in blue; the caller hides the cursor
void ReleaseButton(TableButton Button); // the table colour, caption in blue
int ButtonHit(TableButton Button, unsigned int x, unsigned int y, int ButtonPushed); // left alone
int CardHit(int Posn, unsigned int x, unsigned int y, int ButtonPushed); // fan position 1..6
int FanCardHit(unsigned int x, unsigned int y, int ButtonPushed);        // first position hit, or 0

// The MENU button of every wait: pressed, then the menu over the play area. True when NEW GAME
// was chosen there, and the wait must end at once.
bool MenuAction();
