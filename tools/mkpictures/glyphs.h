// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Card ranks and suit symbols.
#include <vector>

#include "tools/mkpictures/paint.h"

namespace glyphs {

enum Suit { Diamonds, Hearts, Spades, Clubs }; // the order of the card codes

inline Suit SuitOf(int Card) {
    return static_cast<Suit>((Card - 1) / 13);
}
inline int RankOf(int Card) {
    return (Card - 1) % 13 + 1; // 1 ace .. 13 king
}
int SuitColour(Suit s); // red or black

// The rank's index, 11 pixels high, in 2-pixel strokes.
const std::vector<const char *> &RankBitmap(int Rank);

// The suit symbol fitted to a box; UpsideDown for the pips of a card's lower half.
void DrawSuit(Suit s, int Left, int Top, int Width, int Height, bool UpsideDown = false);
// The same centred on (x, y).
void DrawSuitAt(Suit s, int x, int y, int Width, int Height, bool UpsideDown = false);

// A small suit symbol drawn pixel by pixel, for the card index where a fitted shape blurs.
void DrawIndexSuit(Suit s, int Left, int Top, bool Flip = false);
constexpr int IndexSuitWidth = 9, IndexSuitHeight = 9;

} // namespace glyphs
