// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the table other than the cards. Each is painted at the place given.
#include <vector>

#include "tools/mkpictures/paint.h"

namespace tableart {

constexpr int IconWidth = 336, IconHeight = 268;
constexpr int BoardWidth = 121, BoardHeight = 380;

// The peg board, at the board's place on the table so that every hole lies where the pegs go.
void PaintCribBoard();
// The background of the show table at its place on the table.
void PaintShowTable();
void PaintMenu(int Left, int Top);
// The title icon: a fan of the given card faces over a peg board.
void PaintTitleIcon(int Left, int Top, const std::vector<paint::Pixels> &Fan);

} // namespace tableart
