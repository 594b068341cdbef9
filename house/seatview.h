// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What one side sees of the hand in play, as the expert's choices take it (house/expert.h).
#include "house/expert.h"

#include <cstdint>

// The view of the side WhichPlayer (HouseSide or PlayerSide) at its turn in the play, made from
// its own cards, its two crib cards, the cards both sides have laid (the other side's kept four
// less those it still holds), the starter, the series and the board. Changes nothing.
SeatView SeatViewOf(int WhichPlayer);

// A seed for one of the house's expert choices, drawn from the game's random generator (so a
// game repeats for the generator's seed). It moves the generator on: what must change nothing
// of the game, as a hint, takes a seed of its own.
std::uint64_t ExpertSeed();
