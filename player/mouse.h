// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The mouse routines and the keys every wait of the game uses.
#include "display/layout.h"

void SetupMouse();
void MouseClicks(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);
void HideCursor();
void ShowCursor();

// Polls MouseClicks until a button is down.
void WaitForClick(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed);

// The key typed, if one waits: its code, an extended key as ExtendedKey + its scan code (both
// codes taken); NoKey when none waits.
constexpr int NoKey = 0, EnterKey = 13, EscKey = 27, ExtendedKey = 256;
constexpr int UpKey = ExtendedKey + 72, DownKey = ExtendedKey + 80;
int TakeKey();
bool IsLetterKey(int Key, char Letter); // the upper case letter typed in either case

// One sample of MouseClicks, and while no button is down the key typed before the sample began
// (else Key is NoKey): a click given at the same moment as keys meant for the screen it opens
// goes first, and leaves them to that screen.
void SampleClickOrKey(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed, int *Key);
// Samples until a button is down (Key NoKey) or a key is typed (ButtonPushed 0).
void WaitForClickOrKey(unsigned int *Finalx, unsigned int *Finaly, int *ButtonPushed, int *Key);

// The highlight and the hot areas of the buttons of the information box (display/layout.h).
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

// What the player chose at the table, with the mouse or a key: a button of the information box,
// a place of the fan, or nothing (a click elsewhere or with other buttons, or a choice that MENU
// or SHOW used up).
struct TableChoice {
    enum Kind { Nothing, Button, Place } What = Nothing;
    TableButton Pressed = LayAwayButton;
    int Posn = 0;          // the place of the fan, 1..6
    bool ByKey = false;    // a key, not a click
    bool ByFinger = false; // a tap on a touch screen
    bool Is(TableButton b) const {
        return What == Button && Pressed == b;
    }
    // A finger's tap on a card of the fan: one tap chooses the card where a card is to be
    // chosen, as the button that opens the choice and then the card would.
    bool IsCardTap() const {
        return What == Place && ByFinger;
    }
};

// The choice a click makes: the button or the place under the left button alone.
TableChoice ClickChoice(unsigned int x, unsigned int y, int ButtonPushed);

// One sample of the table: the mouse, and else a key typed. True when the player did something:
// pressed a mouse button anywhere, or typed the key of a button (L, P, R, G, S, M) or of a place
// of the fan that holds a card (1 to 6). H shows the hint; a place without a card says so in a
// turn; any other key is dropped. The aids of the turn follow (player/turn.h).
bool SampleTable(TableChoice *Choice);

// MENU and SHOW, live in every wait of the table: MENU runs the MENU action, SHOW the show
// table, and the choice is used up (Nothing), so the wait's own tests find nothing and the wait
// goes on. False when NEW GAME was chosen: the wait must end at once.
bool LiveChoice(TableChoice *Choice);
// The same for a click (ButtonPushed 0 when MENU or SHOW took it).
bool LiveButtons(unsigned int x, unsigned int y, int *ButtonPushed);

// The wait of the table: samples until the player does something, then the live buttons. False
// when NEW GAME was chosen; otherwise the choice for the wait's own buttons and places.
bool WaitForTableChoice(TableChoice *Choice);
