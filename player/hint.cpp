// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/hint.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "house/advise.h"
#include "house/inseat.h"
#include "platform/graphics.h"
#include "player/mouse.h"
#include "player/rearrange.h"

#include <vector>

namespace {

// The hinted cards (by card code, so that they can be found after a swap) and the fan they lie
// in: the whole hand during the lay-away, the unplayed cards during the play.
struct Hint {
    int Cards[3] = {};
    int NumCards = 0;
    const int *Hand = nullptr;
    const int *NumInHand = nullptr;
};
Hint Shown;

// Each fan position holding a hinted card, in turn.
template <typename Action> void ForEachHintedPosn(Action Do) {
    for (int Posn = 1; Posn <= *Shown.NumInHand; Posn++) {
        for (int i = 1; i <= Shown.NumCards; i++) {
            if (Shown.Hand[Posn] == Shown.Cards[i]) {
                Do(Posn);
            }
        }
    }
}

// Two frames inside the visible part of the card, within the rows of its picture.
void FrameCard(int Posn) {
    const Rectangle R = CardPosn(Posn);
    setcolor(HintColor);
    for (int Inset = 0; Inset < 2; Inset++) {
        rectangle(R.XB + Inset, R.YB + Inset, R.XE - Inset, R.YB + CardHt - 1 - Inset);
    }
}

Hint LayAwayHint() {
    const std::vector<LayAwayValue> Ranked =
        AdviseLayAway(PlayerCards, WhoDeals() == Dealer::Player);
    return {{0, Ranked[0].Discard[1], Ranked[0].Discard[2]}, 2, PlayerCards, &NumPlayerCards};
}

Hint PlayHint() {
    const int Posn = HouseCardToPlayFor(TPlayerCards, TNumPlayerCards);
    if (Posn == 0) {
        return {};
    }
    return {{0, TPlayerCards[Posn]}, 1, TPlayerCards, &TNumPlayerCards};
}

} // namespace

void ShowHint() {
    const bool LayingAway = NumPlayerCards == 6 && WhoDeals() != Dealer::None;
    const bool Playing = NumPlayerCards == 4 && TNumPlayerCards > 0;
    if (!LayingAway && !Playing) {
        return;
    }
    HideCursor();
    EraseHint(); // a hint asked again is drawn afresh
    Shown = LayingAway ? LayAwayHint() : PlayHint();
    MarkHint();
    ShowCursor();
}

void MarkHint() {
    if (Shown.NumCards > 0) {
        ForEachHintedPosn(FrameCard);
    }
}

void EraseHint() {
    if (Shown.NumCards > 0) {
        ForEachHintedPosn([](int Posn) { DrawFanCard(Posn, Shown.Hand[Posn], *Shown.NumInHand); });
    }
    ForgetHint();
}

void ForgetHint() {
    Shown = {};
}

void EndHint() {
    if (NewSession == 1 && InGame == 0) {
        ForgetHint();
        return;
    }
    HideCursor();
    EraseHint();
    ShowCursor();
}
