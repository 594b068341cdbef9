// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// cribtool stats without the process around it: every hand, on every processor it may use
// (taskset -c 0-3 gives it four).
#include "tools/cribtool/stats.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CountEveryHand(benchmark::State &State) {
    for (auto _ : State) {
        benchmark::DoNotOptimize(CountEveryHand(1));
    }
}
BENCHMARK(BM_CountEveryHand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
