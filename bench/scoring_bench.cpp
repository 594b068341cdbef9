// One show count: the five finders and the points, as FindScore counts a hand.
#include "bench/deals.h"
#include "rules/handscore.h"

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

} // namespace
