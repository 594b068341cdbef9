// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/hint.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "house/advise.h"
#include "house/expert.h"
#include "house/seatview.h"
#include "platform/graphics.h"
#include "player/mouse.h"
#include "player/playerplay.h"
#include "player/rearrange.h"
#include "player/turn.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The hinted cards (by card code, so that they can be found after a swap), the fan they lie
// in (the whole hand during the lay-away, the unplayed cards during the play) and the aside
// that goes with them.
struct Hint {
    int Cards[3] = {};
    int NumCards = 0;
    const int *Hand = nullptr;
    const int *NumInHand = nullptr;
    std::string Says;
    int Aside = 0;
};
Hint Shown;

// The six cards of the player's last lay-away, the two laid away first, and who dealt.
struct LaidAway {
    int Six[7] = {};
    bool PlayerDealt = false;
    bool Known = false;
};
LaidAway Last;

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

long long NetHundredths(const LayAwayValue &Value, bool UserDeals) {
    return InHundredths(NetPoints(Value, UserDeals), NumCribs);
}

bool Lays(const LayAwayValue &Value, int Card) {
    return Value.Discard[1] == Card || Value.Discard[2] == Card;
}

// The six cards to lay away from, in the fan's order; after one card laid away, that card first
// and then the five left. Only the lay-aways of that card count then.
Hint LayAwayAdvice() {
    const bool UserDeals = WhoDeals() == Dealer::Player;
    const bool OneLaid = NumPlayerCards == 5;
    int Six[7] = {0};
    if (OneLaid) {
        Six[1] = CribCards[NumCribCards];
    }
    std::copy(PlayerCards + 1, PlayerCards + 1 + NumPlayerCards, Six + 1 + OneLaid);
    std::vector<LayAwayValue> Ranked = RankLayAways(Six, UserDeals);
    if (OneLaid) {
        std::erase_if(Ranked, [&Six](const LayAwayValue &Value) { return !Lays(Value, Six[1]); });
    }
    const LayAwayValue &Best = Ranked[0];
    Hint Advice{{}, 0, PlayerCards, &NumPlayerCards, {}, 0};
    for (int i = 1; i <= 2; i++) {
        if (!OneLaid || Best.Discard[i] != Six[1]) {
            Advice.Cards[++Advice.NumCards] = Best.Discard[i];
        }
    }
    Advice.Says = HundredthsText(NetHundredths(Best, UserDeals)) + " NEXT " +
                  HundredthsText(NetHundredths(Ranked[1], UserDeals));
    return Advice;
}

// The hint's search draws its samples from a seed of its own, never from the game's random
// source: asking for a hint changes nothing of the game.
constexpr std::uint64_t HintSeed = 1;

// The card the expert plays in the player's seat, among those that may be played now; 0 when
// none may. The seat's view holds only what the player may see (house/seatview.h); its cards
// go to the search in the order of their codes, so that the fan's order never changes the hint.
int CardToPlayInSeat() {
    SeatView View = SeatViewOf(PlayerSide);
    std::sort(View.Own + 1, View.Own + 1 + View.NumOwn);
    for (const PlayValue &Choice : RankExpertPlays(View, HintSeed)) {
        const int Card = View.Own[Choice.Posn];
        for (int Posn = 1; Posn <= TNumPlayerCards; Posn++) {
            if (TPlayerCards[Posn] == Card && MayPlayCard(Posn)) {
                return Card;
            }
        }
    }
    return 0;
}

Hint PlayAdvice() {
    Hint Advice{{}, 0, TPlayerCards, &TNumPlayerCards, {}, 0};
    if (const int Card = CardToPlayInSeat()) {
        Advice.Cards[++Advice.NumCards] = Card;
    } else {
        Advice.Says = GoMayBeSaid() ? "GO" : "PLAY A CARD";
    }
    return Advice;
}

// What the player's lay-away gave up against the best, as the difference of their figures.
Hint ShowAdvice() {
    const std::vector<LayAwayValue> Ranked = RankLayAways(Last.Six, Last.PlayerDealt);
    const auto Chosen = std::find_if(Ranked.begin(), Ranked.end(), [](const LayAwayValue &Value) {
        return Lays(Value, Last.Six[1]) && Lays(Value, Last.Six[2]);
    });
    const long long GaveUp =
        NetHundredths(Ranked[0], Last.PlayerDealt) - NetHundredths(*Chosen, Last.PlayerDealt);
    return {{}, 0, nullptr, nullptr, "GAVE UP " + HundredthsText(GaveUp), 0};
}

} // namespace

void ShowHint() {
    const Turn Now = CurrentTurn();
    const bool LayingAway = Now == Turn::LayAway && WhoDeals() != Dealer::None &&
                            (NumPlayerCards == 6 || NumPlayerCards == 5);
    const bool Playing = Now == Turn::Play;
    const bool AfterShow = Now == Turn::Show && Last.Known;
    if (!LayingAway && !Playing && !AfterShow) {
        return;
    }
    HideCursor();
    EraseHint(); // a hint asked again is drawn afresh
    Shown = LayingAway ? LayAwayAdvice() : Playing ? PlayAdvice() : ShowAdvice();
    MarkHint();
    if (!Shown.Says.empty()) {
        Shown.Aside = WriteAside(Shown.Says.c_str());
    }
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
    TakeBackAside(Shown.Aside);
    ForgetHint();
}

void ForgetHint() {
    Shown = {};
}

void NoteLayAway() {
    Last = {{0},
            WhoDeals() == Dealer::Player,
            WhoDeals() != Dealer::None && NumPlayerCards == 4 && NumCribCards == 4};
    std::copy(CribCards + 3, CribCards + 5, Last.Six + 1);
    std::copy(PlayerCards + 1, PlayerCards + 5, Last.Six + 3);
}
