// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The house's two decisions: which two cards go to the crib, and which card to play.
#include "bench/deals.h"
#include "core/gamestate.h"
#include "house/discard.h"
#include "house/houseplay.h"

#include <benchmark/benchmark.h>

namespace {

void BM_HouseLayAway(benchmark::State &State) {
    auto Hands = Deals(1024, 6);
    size_t Next = 0;
    for (auto _ : State) {
        const std::vector<int> &Hand = Hands[Next % Hands.size()];
        std::copy(Hand.begin(), Hand.end(), HouseCards);
        NumHouseCards = 6;
        HouseDeals = Next % 2;
        PlayerDeals = 1 - HouseDeals;
        Next++;
        int CardsToLayArray[3];
        ChooseHouseLayCards(CardsToLayArray);
        benchmark::DoNotOptimize(CardsToLayArray);
    }
}
BENCHMARK(BM_HouseLayAway);

// A series of up to four cards that stays within 31, and the house's four cards.
void BM_HouseCardChoice(benchmark::State &State) {
    auto Plays = Deals(1024, 8);
    size_t Next = 0;
    for (auto _ : State) {
        const std::vector<int> &Cards = Plays[Next++ % Plays.size()];
        NumCountEntries = CountTot = 0;
        for (int i = 1; i <= 4 && CountTot + Convert10ToActualValue(Cards[i]) <= 31; i++) {
            CountArray[++NumCountEntries] = Cards[i];
            CountTot += Convert10ToActualValue(Cards[i]);
        }
        std::copy(Cards.begin() + 5, Cards.end(), THouseCards + 1);
        TNumHouseCards = 4;
        int CardToPlay;
        FindHCardToPlay(&CardToPlay);
        benchmark::DoNotOptimize(CardToPlay);
    }
}
BENCHMARK(BM_HouseCardChoice);

} // namespace
