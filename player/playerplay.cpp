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
#include "player/turn.h"
#include "rules/pegging.h"

#include <string>

namespace {

// What the turn has done: whether the card choice has played a card yet.
struct PlayTurn {
    bool CardPlayed = false;
};
PlayTurn ThisTurn;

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

// After the computer's own go the player ends the series through ClosePlay instead, and with the
// computer out of cards RestartSeriesIfStuck takes the place of a go.
bool GoAllowed() {
    return HouseGo == 0 && TNumHouseCards != 0;
}

// Why GO is refused: the house has said go or has no cards, or a card was played.
std::string WhyNoGo() {
    if (HouseGo == 1) {
        return "HOUSE SAID GO";
    }
    if (TNumHouseCards == 0) {
        return "HOUSE HAS NONE";
    }
    return "PRESS P TO END";
}

// What the card choice waits for: a card, else GO, else PLAY A CARD to end the turn.
std::string NextMove() {
    for (int Posn = 1; Posn <= TNumPlayerCards; Posn++) {
        if (MayPlayCard(Posn)) {
            return "PICK A CARD 1-" + std::to_string(TNumPlayerCards);
        }
    }
    return GoMayBeSaid() ? "NONE FITS: GO" : "PRESS P TO END";
}

// Rearranging is offered while more than one card is left. True when NEW GAME was chosen.
bool OfferRearrange(const TableChoice &Choice) {
    if (TNumPlayerCards > 1) {
        TAdjustCardPosns();
        RearrangeCards(TPlayerCards, TNumPlayerCards);
    } else {
        Refuse(Choice, "ONE CARD LEFT");
    }
    return NewSession == 1;
}

void PlayCard(int k, int Pause) {
    Beep(Tone, Pause);
    HideCursor();
    EraseHint();
    // Read before ShiftCardsArray gets the array and its count to change, as position k may hold
    // another card afterwards.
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

// After a card is played: whether nothing but the closing PLAY A CARD can follow, since no
// further card may be played (the computer still in the series) or can be (none fits).
bool OnlyClosingFollows() {
    if (TNumHouseCards == 0) {
        return TNumPlayerCards == 0;
    }
    return HouseGo == 0 || !AnyCardFits();
}

// The card choice; Tapped, when given, is a finger's tap on a card that began it, taken as the
// first choice. After a card a finger chose, the closing PLAY A CARD is made for it where the
// turn can only end.
void PlayCardP(const TableChoice *Tapped) {
    const int Pause = 250;
    ThisTurn = {};
    HideCursor();
    PressButton(PlayCardButton);
    ShowCursor();

    for (bool Done = false; !Done;) {
        TAdjustCardPosns();
        RestartSeriesIfStuck(ThisTurn.CardPlayed);
        delay(300);

        TableChoice Choice;
        if (Tapped != nullptr) {
            Choice = *Tapped;
            Tapped = nullptr;
        } else if (!WaitForTableChoice(&Choice)) {
            break;
        }
        if (Choice.Is(RearrangeButton)) {
            Done = OfferRearrange(Choice);
        } else if (Choice.Is(GoButton)) {
            if (GoMayBeSaid()) {
                SayGo();
                Done = true;
            } else {
                Refuse(Choice, WhyNoGo());
            }
        } else if (Choice.Is(PlayCardButton)) {
            Done = ClosePlay(ThisTurn.CardPlayed) == Closing::Yes;
            if (!Done) {
                Refuse(Choice, NextMove());
                delay(300);
            }
        } else if (Choice.What == TableChoice::Place) {
            const int k = Choice.Posn;
            if (MayPlayCard(k)) {
                PlayCard(k, Pause);
                ThisTurn.CardPlayed = true;
                if (Choice.ByFinger && OnlyClosingFollows()) {
                    delay(300);
                    Done = ClosePlay(ThisTurn.CardPlayed) == Closing::Yes;
                }
            } else if (!Fits(TPlayerCards[k])) {
                Refuse(Choice, "THAT MAKES " + std::to_string(CountTot + Convert10ToActualValue(
                                                                             TPlayerCards[k])));
            } else {
                Refuse(Choice, NextMove());
            }
        } else {
            Refuse(Choice, NextMove());
        }
    }

    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(PlayCardButton);
    ShowCursor();
}

// The player's choice between PLAY A CARD and GO (or a finger's tap on a card, which plays that
// card at once).
void ChoosePlayOrGo() {
    for (;;) {
        TableChoice Choice;
        if (!WaitForTableChoice(&Choice)) {
            return;
        }
        if (Choice.Is(PlayCardButton) || Choice.IsCardTap()) {
            PlayCardP(Choice.IsCardTap() ? &Choice : nullptr);
            if (NewSession == 1) {
                return;
            }
            DeclareAWinner();
            return;
        } else if (Choice.Is(RearrangeButton)) {
            if (OfferRearrange(Choice)) {
                return;
            }
        } else if (Choice.Is(GoButton)) {
            if (GoMayBeSaid()) {
                SayGo();
                return;
            }
            Refuse(Choice, WhyNoGo());
        } else {
            Refuse(Choice, "PRESS P FIRST");
        }
    }
}

} // namespace

bool MayPlayCard(int Posn) {
    return Posn >= 1 && Posn <= TNumPlayerCards && Fits(TPlayerCards[Posn]) &&
           (!ThisTurn.CardPlayed || HouseGo == 1 || TNumHouseCards == 0);
}

bool GoMayBeSaid() {
    return GoAllowed() && !ThisTurn.CardPlayed;
}

void DoPPlayCard() {
    ThisTurn = {};
    BeginTurn(Turn::Play);
    AnnounceTurn("  PLAY A CARD  ");
    if (TNumPlayerCards == 0) {
        EndTurn();
        DeclareAWinner();
        return;
    }
    ChoosePlayOrGo();
    EndTurn();
}
