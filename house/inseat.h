// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The house's own rules asked for cards in another seat, as tools and the adviser ask them: each
// leaves every global of the game as it found it.

// The two of the six cards Six (positions 1 to 6) that the house's lay-away would send to the
// crib, into CardsToLayArray positions 1 and 2 in crib order; SeatDeals when the seat holding
// them deals the hand.
void HouseLayAwayFor(const int *Six, bool SeatDeals, int *CardsToLayArray);

// The position in Cards (1 to NumCards, at most 4) of the card the house's play would choose
// with these cards in the current series, or 0 when none fits.
int HouseCardToPlayFor(const int *Cards, int NumCards);
