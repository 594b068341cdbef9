// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Fixed sets of dealt cards for the benchmarks, the same at every run.
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// Count sets of Size distinct cards, each a 1-based array (position 0 unused).
inline std::vector<std::vector<int>> Deals(int Count, int Size) {
    std::mt19937 Generator(12345);
    std::vector<int> Deck(52);
    std::iota(Deck.begin(), Deck.end(), 1);
    std::vector<std::vector<int>> Result;
    for (int d = 0; d < Count; d++) {
        std::shuffle(Deck.begin(), Deck.end(), Generator);
        std::vector<int> Cards{0};
        Cards.insert(Cards.end(), Deck.begin(), Deck.begin() + Size);
        Result.push_back(Cards);
    }
    return Result;
}
