// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/showtotal.h"

#include "core/gamestate.h"

#include <bit>

namespace {

// What the four cards are, as the starter meets them.
struct Four {
    int Count[15];    // cards of each rank 1..13, none at 0 and 14
    unsigned Present; // bit r for each rank r held
    int Sums[16];     // subsets of the four (the empty one too) by their count, up to 15
    int Pairs;
    int FlushSuit; // the suit of all four, 0 when they are mixed
    int JackSuits; // bit s for the jack of suit s
};

int SuitOf(int Card) {
    return (Card - 1) / 13 + 1;
}

void Describe(const int *Hand, Four *Cards) {
    *Cards = Four{};
    int Value[4];
    Cards->FlushSuit = SuitOf(Hand[1]);
    for (int i = 0; i < 4; i++) {
        int Card = Hand[i + 1], Rank = Convert13ToActualValue(Card);
        Value[i] = Convert10ToActualValue(Card);
        Cards->Pairs += Cards->Count[Rank]++;
        Cards->Present |= 1u << Rank;
        if (SuitOf(Card) != Cards->FlushSuit) {
            Cards->FlushSuit = 0;
        }
        if (Rank == 11) {
            Cards->JackSuits |= 1 << SuitOf(Card);
        }
    }
    int Total[16] = {0}; // the count of each subset, from the one without its lowest card
    Cards->Sums[0] = 1;
    for (int Mask = 1; Mask < 16; Mask++) {
        Total[Mask] =
            Total[Mask & (Mask - 1)] + Value[std::countr_zero(static_cast<unsigned>(Mask))];
        if (Total[Mask] <= 15) {
            Cards->Sums[Total[Mask]]++;
        }
    }
}

// Five cards hold at most one run: its length times the ways to pick one card of each rank.
int RunPoints(const int *Count, unsigned Present) {
    unsigned Starts = Present & (Present >> 1) & (Present >> 2);
    if (Starts == 0) {
        return 0;
    }
    int Length = 0, Ways = 1;
    for (int Rank = std::countr_zero(Starts); Present >> Rank & 1; Rank++) {
        Length++;
        Ways *= Count[Rank];
    }
    return Length * Ways;
}

// Fifteens, pairs and runs with a starter of this rank. A fifteen with the starter is a
// non-empty subset of the four totalling 15 less the starter; one without it totals 15 (and
// so holds two cards at least).
int RankPoints(Four &Cards, int Rank) {
    int Value = Rank > 10 ? 10 : Rank;
    int Fifteens = Cards.Sums[15] + Cards.Sums[15 - Value];
    int Pairs = Cards.Pairs + Cards.Count[Rank];
    Cards.Count[Rank]++;
    int Runs = RunPoints(Cards.Count, Cards.Present | 1u << Rank);
    Cards.Count[Rank]--;
    return 2 * Fifteens + 2 * Pairs + Runs;
}

// Flush and nobs with a starter of this suit.
int SuitPoints(const Four &Cards, int WhichHand, int Suit) {
    int Flush = 0;
    if (Cards.FlushSuit == Suit) {
        Flush = 5;
    } else if (Cards.FlushSuit != 0 && WhichHand != 2) {
        Flush = 4; // a crib flushes only with the starter
    }
    return Flush + (Cards.JackSuits >> Suit & 1);
}

} // namespace

void MakeStarterTable(int WhichHand, const int *Hand, StarterTable *Table) {
    Four Cards;
    Describe(Hand, &Cards);
    int BySuit[5];
    for (int Suit = 1; Suit <= 4; Suit++) {
        BySuit[Suit] = SuitPoints(Cards, WhichHand, Suit);
    }
    Table->Points[0] = 0;
    for (int Rank = 1; Rank <= 13; Rank++) {
        int Points = RankPoints(Cards, Rank);
        for (int Suit = 1; Suit <= 4; Suit++) {
            Table->Points[13 * (Suit - 1) + Rank] = static_cast<std::int8_t>(Points + BySuit[Suit]);
        }
    }
}

int ShowTotal(int WhichHand, const int *Hand, int Starter) {
    Four Cards;
    Describe(Hand, &Cards);
    return RankPoints(Cards, Convert13ToActualValue(Starter)) +
           SuitPoints(Cards, WhichHand, SuitOf(Starter));
}
