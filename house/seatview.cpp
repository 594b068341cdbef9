// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/seatview.h"

#include "core/gamestate.h"
#include "platform/system.h"

namespace {

bool Holds(const int *Cards, int NumCards, int Card) {
    for (int i = 1; i <= NumCards; i++) {
        if (Cards[i] == Card) {
            return true;
        }
    }
    return false;
}

// The cards of Kept (positions 1..4) that are no longer in Unplayed: the ones laid.
void AddLaid(SeatView &View, const int *Kept, int NumKept, const int *Unplayed, int NumUnplayed) {
    for (int i = 1; i <= NumKept; i++) {
        // A card code occurs once in the deck, so a kept card missing from Unplayed must have been
        // laid; before the first card is laid nothing is added.
        if (!Holds(Unplayed, NumUnplayed, Kept[i])) {
            View.Seen[++View.NumSeen] = Kept[i];
        }
    }
}

} // namespace

SeatView SeatViewOf(int WhichPlayer) {
    const bool House = WhichPlayer == HouseSide;
    const int *Own = House ? THouseCards : TPlayerCards;
    const int NumOwn = House ? TNumHouseCards : TNumPlayerCards;
    SeatView View;
    for (int i = 1; i <= NumOwn; i++) {
        View.Own[i] = Own[i];
    }
    View.NumOwn = NumOwn;
    // Crib positions 1 and 2 are the house's cards, 3 and 4 the player's; each side sees its own
    // two alone. The NumCribCards bound keeps unfilled positions out.
    for (int i = House ? 1 : 3; i <= (House ? 2 : 4) && i <= NumCribCards; i++) {
        View.Seen[++View.NumSeen] = CribCards[i]; // the house lays away first
    }
    AddLaid(View, HouseCards, NumHouseCards, THouseCards, TNumHouseCards);
    AddLaid(View, PlayerCards, NumPlayerCards, TPlayerCards, TNumPlayerCards);
    View.Starter = StarterCard;
    for (int i = 1; i <= NumCountEntries; i++) {
        View.Series[i] = CountArray[i];
    }
    View.NumEntries = NumCountEntries;
    View.Count = CountTot;
    // The other side's unplayed hand enters the view as a number only.
    View.NumOpponent = House ? TNumPlayerCards : TNumHouseCards;
    // OpponentLeast keeps its default of 1; UnseenCards draws the limit from this flag and the
    // count: a go at 25 means every card counts at least 7.
    View.OpponentGo = (House ? PlayerGo : HouseGo) == 1;
    View.OwnDeals = WhoDeals() == (House ? Dealer::House : Dealer::Player);
    return View;
}

std::uint64_t ExpertSeed() {
    std::uint64_t Seed = 0;
    for (int i = 0; i < 4; i++) {
        // Each draw moves the earlier ones up 15 bits, so the first ends 45 bits up.
        Seed = Seed << 15 | static_cast<std::uint64_t>(sys::rand());
    }
    return Seed;
}
