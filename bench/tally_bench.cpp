// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// What the player's record costs: counting a hand (the adviser's value of the lay-away
// included, which the show's first 500 ms pause takes), a point as UpdateScore passes it on, and
// storing a finished game in the statistics file (its safe rewrite, on disk before it returns).
#include "bench/deals.h"
#include "core/gamestate.h"
#include "core/record.h"
#include "core/tally.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A hand after both lay-aways: the player's kept four, the crib (the house's two, then the
// player's) and the starter, from thirteen dealt cards.
void LaidAway(const std::vector<int> &Dealt, bool PlayerDeals) {
    std::copy(Dealt.begin() + 1, Dealt.begin() + 5, PlayerCards + 1);
    CribCards[1] = Dealt[7];
    CribCards[2] = Dealt[8];
    CribCards[3] = Dealt[5];
    CribCards[4] = Dealt[6];
    NumPlayerCards = NumCribCards = 4;
    StarterCard = Dealt[9];
    ::PlayerDeals = PlayerDeals;
    HouseDeals = !PlayerDeals;
}

void BM_TallyHand(benchmark::State &State) {
    const auto Hands = Deals(64, 9);
    size_t Next = 0;
    PTotScore = HTotScore = 0;
    for (auto _ : State) {
        ThisGame = {};
        ThisGame.InProgress = true;
        LaidAway(Hands[Next % Hands.size()], Next % 2 == 0);
        Next++;
        TallyHandStart();
        for (int Points : {2, 1, 2}) {
            TallyPoints(PlayerSide, Points);
        }
        for (int Side : {HouseSide, PlayerSide, CribSide}) {
            TallyShowCount(Side);
            TallyPoints(PlayerSide, 4);
        }
        TallyHandEnd();
        benchmark::DoNotOptimize(ThisGame.Hands.GapTotal);
    }
    ThisGame = {};
}
BENCHMARK(BM_TallyHand)->Unit(benchmark::kMillisecond);

void BM_TallyPoint(benchmark::State &State) {
    ThisGame = {};
    ThisGame.InProgress = true;
    LaidAway(Deals(1, 9)[0], true);
    TallyHandStart();
    for (auto _ : State) {
        TallyPoints(PlayerSide, 1);
    }
    benchmark::DoNotOptimize(ThisGame.ThisHand.Pegging);
    ThisGame = {};
}
BENCHMARK(BM_TallyPoint);

void AddAGame(Record &Counts) {
    Counts.Levels[0].Abandoned++;
}

// In a folder of its own under TMPDIR, left empty.
void BM_StoreGame(benchmark::State &State) {
    namespace fs = std::filesystem;
    std::string Folder = (fs::temp_directory_path() / "cribbage-bench-XXXXXX").string();
    if (mkdtemp(Folder.data()) == nullptr) {
        State.SkipWithError("no temporary folder");
        return;
    }
    const fs::path Before = fs::current_path();
    fs::current_path(Folder);
    std::ofstream(StatisticsFile) << EncodeRecord(Record{});
    for (auto _ : State) {
        benchmark::DoNotOptimize(ChangeRecordFile(AddAGame));
    }
    fs::current_path(Before);
    fs::remove_all(Folder);
}
BENCHMARK(BM_StoreGame)->Unit(benchmark::kMillisecond);

} // namespace
