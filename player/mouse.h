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

// The start of each of the player's turns: the message in white on blue, then the attention
// beep.
void AnnounceTurn(const char *Message);

// MENU and SHOW, live in every wait of the table: a click on MENU runs the MENU action, one on
// SHOW the show table, and the click is used up (ButtonPushed 0), so the wait's own tests find
// nothing and the wait goes on. False when NEW GAME was chosen: the wait must end at once.
bool LiveButtons(unsigned int x, unsigned int y, int *ButtonPushed);

// A wait of the table: WaitForClick, then the live buttons. False when NEW GAME was chosen;
// otherwise the click for the wait's own areas (ButtonPushed 0 when MENU or SHOW took it).
bool WaitForTableClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);
