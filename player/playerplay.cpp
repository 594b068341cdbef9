#include "player/playerplay.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/system.h"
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
    int Card = TPlayerCards[k];
    ShiftCardsArray(TPlayerCards, &TNumPlayerCards, k);
    if (TNumPlayerCards == 0) {
        setfillstyle(SOLID_FILL, ScreenColor);
        floodfill(XPlayerB, YPlayerB, 7);
    } else {
        ShowPortionOfCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards, k);
    }
    AddCardToSeries(3, Card);
    ShowCursor();
}

// With the computer out of cards, a series that none of the player's cards can join starts
// again from 0, without points.
void RestartSeriesIfStuck() {
    if (TNumHouseCards == 0 && TNumPlayerCards > 0 && CountTot > 0 && !AnyCardFits()) {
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
        UpdateScore(3, CountTot == 31 ? 2 : 1);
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

} // namespace

void DoPPlayCard() {
    AnnounceTurn("  PLAY A CARD  ");
    if (TNumPlayerCards == 0) {
        DeclareAWinner();
        return;
    }

    for (;;) {
        unsigned int x, y;
        int ButtonPushed;
        if (!WaitForTableClick(&x, &y, &ButtonPushed)) {
            return;
        }
        if (ButtonHit(PlayCardButton, x, y, ButtonPushed)) {
            PlayCardP();
            if (NewSession == 1) {
                return;
            }
            DeclareAWinner();
            return;
        } else if (ButtonHit(RearrangeButton, x, y, ButtonPushed)) {
            if (OfferRearrange()) {
                return;
            }
        } else if (ButtonHit(GoButton, x, y, ButtonPushed)) {
            if (GoAllowed()) {
                SayGo();
                return;
            }
        }
    }
}

void PlayCardP() {
    const int Pause = 250;
    bool CardPlayed = false;
    HideCursor();
    PressButton(PlayCardButton);
    ShowCursor();

    for (bool Done = false; !Done;) {
        TAdjustCardPosns();
        RestartSeriesIfStuck();
        delay(300);

        unsigned int x, y;
        int ButtonPushed;
        if (!WaitForTableClick(&x, &y, &ButtonPushed)) {
            Done = true;
        } else if (ButtonHit(RearrangeButton, x, y, ButtonPushed)) {
            Done = OfferRearrange();
        } else if (ButtonHit(GoButton, x, y, ButtonPushed)) {
            if (GoAllowed() && !CardPlayed) {
                SayGo();
                Done = true;
            }
        } else if (ButtonHit(PlayCardButton, x, y, ButtonPushed)) {
            Done = ClosePlay(CardPlayed) == Closing::Yes;
            if (!Done) {
                delay(300);
            }
        } else if (int k = FanCardHit(x, y, ButtonPushed)) {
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
