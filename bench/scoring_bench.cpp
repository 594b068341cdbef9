// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The show count of one hand: the detailed count the show table lists, the fast total alone
// (one hand, and by a table of the kept four's starters), and the plain scorer as a yardstick.
#include "bench/deals.h"
#include "bench/plain/plainscore.h"
#include "rules/handscore.h"
#include "rules/showtotal.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ShowCount(benchmark::State &State) {
    auto Hands = Deals(1024, 5); // four cards and the starter
    int FifteenArray[21], Num15, Num15Entries, PairArray[13], NumPairs;
    int StraightArray[6], StraightLen, FlushArray[6], FlushLen, NOBS;
    const ShowDetail Detail{FifteenArray,  &Num15,       &Num15Entries, PairArray, &NumPairs,
                            StraightArray, &StraightLen, FlushArray,    &FlushLen, &NOBS};
    size_t Next = 0;
    for (auto _ : State) {
        std::vector<int> &Hand = Hands[Next++ % Hands.size()];
        benchmark::DoNotOptimize(CountShowHand(1, Hand.data(), 4, Detail));
    }
}
BENCHMARK(BM_ShowCount);

void BM_ShowTotal(benchmark::State &State) {
    auto Hands = Deals(1024, 5);
    size_t Next = 0;
    for (auto _ : State) {
        std::vector<int> &Hand = Hands[Next++ % Hands.size()];
        benchmark::DoNotOptimize(ShowTotal(1, Hand.data(), Hand[5]));
    }
}
BENCHMARK(BM_ShowTotal);

// Per hand, as cribtool stats counts: a table for each kept four, then its 48 starters.
void BM_ShowTotalByTable(benchmark::State &State) {
    auto Hands = Deals(1024, 4);
    size_t Next = 0;
    for (auto _ : State) {
        std::vector<int> &Hand = Hands[Next++ % Hands.size()];
        StarterTable Table;
        MakeStarterTable(1, Hand.data(), &Table);
        int Sum = 0;
        for (int Starter = 1; Starter <= 52; Starter++) {
            Sum += Table.Points[Starter];
        }
        benchmark::DoNotOptimize(Sum);
    }
    State.SetItemsProcessed(State.iterations() * 48);
}
BENCHMARK(BM_ShowTotalByTable);

void BM_PlainScore(benchmark::State &State) {
    auto Hands = Deals(1024, 5);
    size_t Next = 0;
    for (auto _ : State) {
        std::vector<int> &Hand = Hands[Next++ % Hands.size()];
        benchmark::DoNotOptimize(PlainScore(Hand.data() + 1, false));
    }
}
BENCHMARK(BM_PlainScore);

} // namespace
