// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Whole games between two ways of playing the house's part, through the game's own rules and
// choices, for measuring strength: cribtool duel.
#include <cstdint>
#include <string>

enum class Style { Standard, Expert, Exact };

// Style from its name (standard, expert, exact); false for any other word.
bool StyleNamed(const std::string &Name, Style *Found);
const char *StyleName(Style S);

// What the games of a duel add up to, for sides A (0) and B (1).
struct DuelTotals {
    long long Games = 0;
    long long Wins[2] = {}, Skunks[2] = {}; // a skunk: won with the other side below 91
    // Points and hands begun by side, as dealer (0) and as pone (1); phases pegging (the play
    // and his heels), hand, crib.
    long long Points[2][2][3] = {};
    long long Hands[2][2] = {};
    long long Decisions[2] = {};
    double Seconds[2] = {}, MaxSeconds[2] = {};
};
void AddTotals(DuelTotals &Sum, const DuelTotals &Part);

// Game number Game of a duel with seed Seed: A deals first in even games, B in odd ones.
void PlayDuelGame(Style A, Style B, std::uint64_t Seed, long long Game, DuelTotals &Totals);

// Games 0 .. NumGames - 1 shared out among Jobs worker processes (1: this one alone); the
// totals are the same for any Jobs. False, with Error set, when a worker could not be run.
bool RunDuel(Style A, Style B, std::uint64_t Seed, long long NumGames, int Jobs, DuelTotals &Totals,
             std::string &Error);
