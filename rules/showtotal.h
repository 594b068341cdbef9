// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The show total alone: what CountShowHand returns, without the detail, for callers that count
// a great many hands. Cards are 1..52, the four and the starter all different; WhichHand 2
// counts a flush as the crib does, any other value as a hand. Reads no game state.
#include <cstdint>

// The total of four cards with each starter that may join them.
struct StarterTable {
    std::int8_t Points[53]; // by the starter's code; position 0 and the four's own cards unused
};

// Hand positions 1 to 4: the four cards.
void MakeStarterTable(int WhichHand, const int *Hand, StarterTable *Table);

// One hand: the four cards in Hand positions 1 to 4 and the starter.
int ShowTotal(int WhichHand, const int *Hand, int Starter);
