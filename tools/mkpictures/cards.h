// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The card pictures, each painted with its top-left corner at (0, 0) of the screen.
#include "tools/mkpictures/glyphs.h"

namespace cards {

constexpr int Width = 113, Height = 149;         // a face or the back
constexpr int LabelWidth = 16, LabelHeight = 38; // a label
constexpr int StripWidth = 16;                   // what a covered card shows

void PaintFace(int Card); // 1..52
void PaintBack();
void PaintLabel(int Card);

// The court figure of a jack, queen or king inside its frame on the face.
void PaintCourt(int Rank, glyphs::Suit s);

} // namespace cards
