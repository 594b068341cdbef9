// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/layaway.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/system.h"
#include "player/hint.h"
#include "player/mouse.h"
#include "player/rearrange.h"

namespace {

// Card k of the fan goes face down onto the crib.
void LayAwayCard(int k, int Pause) {
    Beep(Tone, Pause);
    HideCursor();
    EraseHint();
    int Card = PlayerCards[k];
    ShiftCardsArray(PlayerCards, &NumPlayerCards, k);
    ShowPortionOfCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards, k);
    ShowBackCard(XCribB + NumCribCards * CardDispl, YCribB);
    NumCribCards++;
    CribCards[NumCribCards] = Card;
    ShowCursor();
}

// The wait for LAY AWAY CARDS.
void WaitToLayAway() {
    for (;;) {
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            return;
        }
        if (Choice.Is(LayAwayButton)) {
            LayAwayP();
            return;
        } else if (Choice.Is(RearrangeButton)) {
            AdjustCardPosns();
            RearrangeCards(PlayerCards, NumPlayerCards);
            if (NewSession == 1) {
                return;
            }
        }
    }
}

} // namespace

void DoLayAwayP() {
    ForgetHint();
    AnnounceTurn("   LAY CARDS   ");
    WaitToLayAway();
    EndHint();
}

void LayAwayP() {
    const int Pause = 250;
    HideCursor();
    PressButton(LayAwayButton);
    ShowCursor();

    while (NumPlayerCards > 4) {
        AdjustCardPosns();
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            break;
        }
        if (Choice.What == TableChoice::Place) {
            LayAwayCard(Choice.Posn, Pause);
        } else if (Choice.Is(RearrangeButton)) {
            AdjustCardPosns();
            RearrangeCards(PlayerCards, NumPlayerCards);
            if (NewSession == 1) {
                break;
            }
        }
    }

    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(LayAwayButton);
    ShowCursor();
}
