#include "tools/cribtool/stats.h"

#include "rules/handscore.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Tally = std::array<long long, 30>;

// Every hand that starts with the cards First < Second, all the rest higher, with every starter.
void CountHandsFrom(int WhichHand, int First, int Second, Tally &Counts) {
    int Hand[6], FifteenArray[21], Num15, Num15Entries, PairArray[13], NumPairs;
    int StraightArray[6], StraightLen, FlushArray[6], FlushLen, NOBS;
    const ShowDetail Detail{FifteenArray,  &Num15,       &Num15Entries, PairArray, &NumPairs,
                            StraightArray, &StraightLen, FlushArray,    &FlushLen, &NOBS};
    Hand[1] = First;
    Hand[2] = Second;
    for (Hand[3] = Second + 1; Hand[3] <= 51; Hand[3]++) {
        for (Hand[4] = Hand[3] + 1; Hand[4] <= 52; Hand[4]++) {
            for (int Starter = 1; Starter <= 52; Starter++) {
                if (std::find(Hand + 1, Hand + 5, Starter) != Hand + 5) {
                    continue;
                }
                Hand[5] = Starter;
                Counts[CountShowHand(WhichHand, Hand, 4, Detail)]++;
            }
        }
    }
}

} // namespace

Tally CountEveryHand(int WhichHand) {
    std::vector<std::pair<int, int>> Starts;
    for (int First = 1; First <= 49; First++) {
        for (int Second = First + 1; Second <= 50; Second++) {
            Starts.emplace_back(First, Second);
        }
    }
    std::atomic<size_t> Next{0};
    const unsigned NumThreads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Tally> Counts(NumThreads, Tally{});
    std::vector<std::thread> Threads;
    for (unsigned t = 0; t < NumThreads; t++) {
        Threads.emplace_back([&, t] {
            Tally Mine{}; // kept apart from the other threads' counts until the end
            for (size_t k; (k = Next++) < Starts.size();) {
                CountHandsFrom(WhichHand, Starts[k].first, Starts[k].second, Mine);
            }
            Counts[t] = Mine;
        });
    }
    Tally Total{};
    for (unsigned t = 0; t < NumThreads; t++) {
        Threads[t].join();
        for (size_t Score = 0; Score < Total.size(); Score++) {
            Total[Score] += Counts[t][Score];
        }
    }
    return Total;
}
