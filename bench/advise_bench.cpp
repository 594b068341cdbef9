// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// One piece of lay-away advice: the 15 lay-aways of six cards over every starter and crib.
#include "bench/deals.h"
#include "house/advise.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Advise(benchmark::State &State) {
    auto Hands = Deals(64, 6);
    size_t Next = 0;
    for (auto _ : State) {
        const std::vector<int> &Six = Hands[Next % Hands.size()];
        benchmark::DoNotOptimize(AdviseLayAway(Six.data(), Next++ % 2 == 0));
    }
}
BENCHMARK(BM_Advise)->Unit(benchmark::kMillisecond);

} // namespace
