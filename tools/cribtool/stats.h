// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
#include <array>

// How many of the 12,994,800 hands of four cards with a starter from the other 48 score each
// of 0 .. 29, counted as a hand (WhichHand 1) or as a crib (2), on every usable core.
std::array<long long, 30> CountEveryHand(int WhichHand);
