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
#include "player/turn.h"

#include <string>

namespace {

// Rearranging the fan during the lay-away. True when NEW GAME was chosen.
bool RearrangeFan() {
    AdjustCardPosns();
    RearrangeCards(PlayerCards, NumPlayerCards);
    return NewSession == 1;
}

// Card k of the fan goes face down onto the crib.
void LayAwayCard(int k, int Pause) {
    Beep(Tone, Pause);
    HideCursor();
    // Done before the shift, because the hint is redrawn from PlayerCards and NumPlayerCards as
    // they still stand on the screen.
    EraseHint();
    int Card = PlayerCards[k];
    ShiftCardsArray(PlayerCards, &NumPlayerCards, k);
    ShowPortionOfCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards, k);
    // The old count places the back and the raised one indexes the card: with 2 in the crib,
    // offset 2 * CardDispl and CribCards[3].
    ShowBackCard(XCribB + NumCribCards * CardDispl, YCribB);
    NumCribCards++;
    CribCards[NumCribCards] = Card;
    ShowCursor();
}

// The lay-away: two cards into the crib, one choice each; TappedPosn, when not 0, is the place
// of the fan whose card a finger chose with the tap that began it.
void LayAwayP(int TappedPosn) {
    const int Pause = 250;
    HideCursor();
    PressButton(LayAwayButton);
    ShowCursor();
    if (TappedPosn != 0) {
        AdjustCardPosns();
        LayAwayCard(TappedPosn, Pause);
    }

    while (NumPlayerCards > 4) {
        AdjustCardPosns();
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            break;
        }
        if (Choice.What == TableChoice::Place) {
            LayAwayCard(Choice.Posn, Pause);
        } else if (Choice.Is(RearrangeButton)) {
            if (RearrangeFan()) {
                break;
            }
        } else {
            Refuse(Choice, "PICK A CARD 1-" + std::to_string(NumPlayerCards));
        }
    }

    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(LayAwayButton);
    ShowCursor();
}

// The wait for LAY AWAY CARDS (or a finger's tap on a card, which lays that card away at once).
void WaitToLayAway() {
    for (;;) {
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            return;
        }
        if (Choice.Is(LayAwayButton) || Choice.IsCardTap()) {
            LayAwayP(Choice.IsCardTap() ? Choice.Posn : 0);
            return;
        } else if (Choice.Is(RearrangeButton)) {
            if (RearrangeFan()) {
                return;
            }
        } else {
            Refuse(Choice, "PRESS L FIRST");
        }
    }
}

} // namespace

void DoLayAwayP() {
    BeginTurn(Turn::LayAway);
    AnnounceTurn("   LAY CARDS   ");
    WaitToLayAway();
    NoteLayAway();
    EndTurn();
}
