// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/rearrange.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/fankeys.h"
#include "player/hint.h"
#include "player/mouse.h"
#include "player/turn.h"

#include <string>

// Keeps the clickable rectangles of the six fan positions in globals and lets the player swap
// cards by choosing two positions. InitCardPosn lays out the full fan of six, and the two adjust
// functions shorten it to the current number of cards. Drawing and FanPlaceHeld read the same
// corners, so what is shown and what can be clicked stay in step. RearrangeCards takes choices in
// pairs until one of them ends the loop.
int XCard1PB, XCard1PE, YCard1PB, YCard1PE;
int XCard2PB, XCard2PE, YCard2PB, YCard2PE;
int XCard3PB, XCard3PE, YCard3PB, YCard3PE;
int XCard4PB, XCard4PE, YCard4PB, YCard4PE;
int XCard5PB, XCard5PE, YCard5PB, YCard5PE;
int XCard6PB, XCard6PE, YCard6PB, YCard6PE;

namespace {

constexpr int Parked = -1;

// The four values of fan position Posn.
int *const Corners[6][4] = {
    {&XCard1PB, &XCard1PE, &YCard1PB, &YCard1PE}, {&XCard2PB, &XCard2PE, &YCard2PB, &YCard2PE},
    {&XCard3PB, &XCard3PE, &YCard3PB, &YCard3PE}, {&XCard4PB, &XCard4PE, &YCard4PB, &YCard4PE},
    {&XCard5PB, &XCard5PE, &YCard5PB, &YCard5PE}, {&XCard6PB, &XCard6PE, &YCard6PB, &YCard6PE},
};

void SetCardPosn(int Posn, const Rectangle &R) {
    // Positions count from 1 and are not checked here, so callers must pass 1 to 6.
    int *const *Values = Corners[Posn - 1];
    *Values[0] = R.XB;
    *Values[1] = R.XE;
    *Values[2] = R.YB;
    *Values[3] = R.YE;
}

void SetRectangle(int Posn, int XB, int XE) {
    SetCardPosn(Posn, {XB, XE, YPlayerB, YPlayerB + CardHt});
}

// The visible strip of a covered card.
void SetStrip(int Posn) {
    // The right bound is inclusive, so the - 1 keeps neighbours from sharing a column: position 1
    // ends one pixel before position 2 starts at XPlayerB + CardDispl.
    SetRectangle(Posn, XPlayerB + (Posn - 1) * CardDispl, XPlayerB + Posn * CardDispl - 1);
}

// The last card of the fan, shown whole.
void SetWholeCard(int Posn) {
    int XB = XPlayerB + (Posn - 1) * CardDispl;
    SetRectangle(Posn, XB, XB + CardWidth - 1);
}

void Park(int Posn) {
    SetCardPosn(Posn, {Parked, Parked, Parked, Parked});
}

// Positions below NumCards are left alone and must already hold their strips. With 4 cards,
// position 4 becomes whole, 5 and 6 are parked, and 1 to 3 keep what InitCardPosn gave them. A
// count of 0 parks all six; a count of 6 changes nothing.
void AdjustFor(int NumCards) {
    if (NumCards < 0 || NumCards > 5) {
        return;
    }
    if (NumCards > 0) {
        SetWholeCard(NumCards);
    }
    for (int Posn = NumCards + 1; Posn <= 6; Posn++) {
        Park(Posn);
    }
}

// Waits for a card of the fan of NumCards; MENU and SHOW act meanwhile. False when rearranging
// ends: REARRANGE CARDS clicked, or NEW GAME chosen.
bool ChooseFanPosn(int Pause, int NumCards, int *Posn) {
    for (;;) {
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            return false;
        }
        if (Choice.What == TableChoice::Place) {
            Beep(Tone, Pause);
            *Posn = Choice.Posn;
            return true;
        } else if (Choice.Is(RearrangeButton)) {
            return false;
        } else {
            Refuse(Choice, "1-" + std::to_string(NumCards) + " OR R TO END");
        }
    }
}

} // namespace

Rectangle CardPosn(int Posn) {
    int *const *Values = Corners[Posn - 1];
    return {*Values[0], *Values[1], *Values[2], *Values[3]};
}

bool FanPlaceHeld(int Posn) {
    return CardPosn(Posn).XB != Parked;
}

void DrawFanCard(int Posn, int Card, int NumCards) {
    const Rectangle R = CardPosn(Posn);
    if (Posn == NumCards) {
        DisplayCard(R.XB, R.YB, Card);
    } else {
        DisplayCardStrip(R.XB, R.YB, Card);
    }
}

void InitCardPosn() {
    for (int Posn = 1; Posn <= 5; Posn++) {
        SetStrip(Posn);
    }
    SetWholeCard(6);
}

void AdjustCardPosns() {
    AdjustFor(NumPlayerCards);
}

void TAdjustCardPosns() {
    AdjustFor(TNumPlayerCards);
}

void RearrangeCards(int *Hand, int NumCards) {
    const int Pause = 250;
    HideCursor();
    PressButton(RearrangeButton);
    ShowCursor();
    delay(300);

    int SourcePosn, DestPosn;
    while (ChooseFanPosn(Pause, NumCards, &SourcePosn)) {
        PickFanPlace(SourcePosn);
        delay(150);
        const bool Swapping = ChooseFanPosn(Pause, NumCards, &DestPosn);
        // Cleared before the result is tested, so ending after a single choice does not leave the
        // source card picked.
        PickFanPlace(0);
        if (!Swapping) {
            break;
        }
        HideCursor();
        // Both draws read Hand before the swap below, which is how each card appears in the
        // other's place; swapping first would redraw the old order.
        DrawFanCard(DestPosn, Hand[SourcePosn], NumCards);
        DrawFanCard(SourcePosn, Hand[DestPosn], NumCards);
        ShowCursor();
        int TempCard = Hand[SourcePosn];
        Hand[SourcePosn] = Hand[DestPosn];
        Hand[DestPosn] = TempCard;
        HideCursor();
        MarkHint(); // a hinted card drawn in its new place is framed again
        ShowCursor();
    }

    // This is the state in which turn.cpp takes the table to be off the screen, so the button is
    // not drawn.
    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(RearrangeButton);
    ShowCursor();
    if (NewSession == 0) {
        delay(300);
    }
}
