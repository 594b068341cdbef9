// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/playerplay.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/hint.h"
#include "player/mouse.h"
#include "player/rearrange.h"
#include "rules/pegging.h"

namespace {

bool AnyCardFits() {
    for (int i = 1; i <= TNumPlayerCards; i++) {
        if (Fits(TPlayerCards[i])) {
            return true;
        }
    }
    return false;
}

// The player passes: GO flashes and the computer plays on.
void SayGo() {
    HideCursor();
    PressButton(GoButton);
    delay(300);
    ReleaseButton(GoButton);
    ShowCursor();
    PlayerGo = 1;
}

bool GoAllowed() {
    return HouseGo == 0 && TNumHouseCards != 0;
}

// Rearranging is offered while more than one card is left. True when NEW GAME was chosen.
bool OfferRearrange() {
    if (TNumPlayerCards > 1) {
        TAdjustCardPosns();
        RearrangeCards(TPlayerCards, TNumPlayerCards);
    }
    return NewSession == 1;
}

void PlayCard(int k, int Pause) {
    Beep(Tone, Pause);
    HideCursor();
    EraseHint();
    int Card = TPlayerCards[k];
    ShiftCardsArray(TPlayerCards, &TNumPlayerCards, k);
    if (TNumPlayerCards == 0) {
        setfillstyle(SOLID_FILL, ScreenColor);
        floodfill(XPlayerB, YPlayerB, 7);
    } else {
        ShowPortionOfCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards, k);
    }
    AddCardToSeries(PlayerSide, Card);
    ShowCursor();
}

// With the computer out of cards, a series that none of the player's cards can join ends: the
// side that laid its last card scores it (the player once it has laid a card in this call, 2 at
// 31 and else 1 for the go; before, the computer's last card left it), then the count starts
// again from 0.
void RestartSeriesIfStuck(bool CardPlayed) {
    if (TNumHouseCards == 0 && TNumPlayerCards > 0 && CountTot > 0 && !AnyCardFits()) {
        ScoreSeriesEnd(CardPlayed ? PlayerSide : HouseSide);
        HideCursor();
        ResetSeries();
        ShowCursor();
    }
}

enum class Closing { No, Yes };

// PLAY A CARD clicked during the card choice: whether it ends the turn, scoring what the end
// of the series earns.
Closing ClosePlay(bool CardPlayed) {
    if (TNumHouseCards == 0) {
        if (TNumPlayerCards != 0) {
            return Closing::No;
        }
        ScoreSeriesEnd(PlayerSide);
        return Closing::Yes;
    }
    if (HouseGo == 1) {
        HouseGo = 0;
        BookKeepReached31();
        return Closing::Yes;
    }
    if (CountTot == 31) {
        BookKeepReached31();
        return Closing::Yes;
    }
    return CardPlayed ? Closing::Yes : Closing::No;
}

// The player's choice between PLAY A CARD and GO.
void ChoosePlayOrGo() {
    for (;;) {
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            return;
        }
        if (Choice.Is(PlayCardButton)) {
            PlayCardP();
            if (NewSession == 1) {
                return;
            }
            DeclareAWinner();
            return;
        } else if (Choice.Is(RearrangeButton)) {
            if (OfferRearrange()) {
                return;
            }
        } else if (Choice.Is(GoButton)) {
            if (GoAllowed()) {
                SayGo();
                return;
            }
        }
    }
}

} // namespace

void DoPPlayCard() {
    ForgetHint();
    AnnounceTurn("  PLAY A CARD  ");
    if (TNumPlayerCards == 0) {
        DeclareAWinner();
        return;
    }
    ChoosePlayOrGo();
    EndHint();
}

void PlayCardP() {
    const int Pause = 250;
    bool CardPlayed = false;
    HideCursor();
    PressButton(PlayCardButton);
    ShowCursor();

    for (bool Done = false; !Done;) {
        TAdjustCardPosns();
        RestartSeriesIfStuck(CardPlayed);
        delay(300);

        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            Done = true;
        } else if (Choice.Is(RearrangeButton)) {
            Done = OfferRearrange();
        } else if (Choice.Is(GoButton)) {
            if (GoAllowed() && !CardPlayed) {
                SayGo();
                Done = true;
            }
        } else if (Choice.Is(PlayCardButton)) {
            Done = ClosePlay(CardPlayed) == Closing::Yes;
            if (!Done) {
                delay(300);
            }
        } else if (Choice.What == TableChoice::Place) {
            const int k = Choice.Posn;
            bool Playable = TNumPlayerCards != 0 && Fits(TPlayerCards[k]);
            bool MayPlayAnother = !CardPlayed || HouseGo == 1 || TNumHouseCards == 0;
            if (Playable && MayPlayAnother) {
                PlayCard(k, Pause);
                CardPlayed = true;
            }
        }
    }

    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(PlayCardButton);
    ShowCursor();
}
