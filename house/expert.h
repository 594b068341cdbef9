// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The expert: the house's strong level, and the same judgement asked for any seat (a hint, a
// tool). Every function here reads and writes no global of the game, so tools and threads may
// call it at once, and it decides from what its seat can see alone: a SeatView holds no card of
// the other side's hand, of the other side's crib cards or of the deck.
//
// A card is chosen by a search over what the seat cannot see: holdings of the other side are
// drawn from the unseen cards (keeping to what its goes revealed), each one played out to the
// end of the play with every card open, each side laying its best (the seat's points less the
// other side's), and the card with the best average over the holdings is chosen. The same Seed
// gives the same holdings, so the same choice.
#include <cstdint>
#include <vector>

// What one seat knows when it is to lay a card. Card arrays are used from position 1.
struct SeatView {
    int Own[5] = {}; // positions 1..NumOwn: the seat's unplayed cards; a choice names a position
    int NumOwn = 0;
    // Positions 1..NumSeen: the other cards the seat has seen this hand: its two cards laid
    // away, its own and the other side's cards laid earlier in the play. Cards of the current
    // series or the starter may be listed again.
    int Seen[17] = {};
    int NumSeen = 0;
    int Starter = 0;
    int Series[9] = {}; // positions 1..NumEntries: the current series, in the order laid
    int NumEntries = 0;
    int Count = 0;           // the count of the current series
    int NumOpponent = 0;     // the other side's cards not yet laid
    bool OpponentGo = false; // the other side has said go in this series: it lays no more in it
    int OpponentLeast = 1;   // every card the other side holds counts at least this (its goes)
    bool OwnDeals = false;   // the seat deals this hand
};

// One card the seat may lay and what it is worth.
struct PlayValue {
    int Posn;     // its position in SeatView::Own
    double Value; // the average, over the holdings searched, of the seat's points less the
                  // other side's from this card to the end of the play, this card's included
};

// Every card of View.Own that fits the count, best first (equal values in the order of Own);
// empty when none fits.
std::vector<PlayValue> RankExpertPlays(const SeatView &View, std::uint64_t Seed);

// The position in View.Own of the expert's card (the first of RankExpertPlays), or 0 when none
// fits.
int ExpertCardToPlay(const SeatView &View, std::uint64_t Seed);

// The expert's lay-away from Six positions 1 to 6 (all different): the two cards into
// CardsToLayArray positions 1 and 2; SeatDeals when the seat holding them deals the hand.
void ExpertLayAway(const int *Six, bool SeatDeals, int *CardsToLayArray);
