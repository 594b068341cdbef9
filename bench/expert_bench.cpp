// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The expert's two decisions: its lay-away, and its card at the lead of the play, where its
// search is widest (four cards each, nothing laid yet), and later in the play.
#include "bench/deals.h"
#include "house/expert.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExpertLayAway(benchmark::State &State) {
    auto Hands = Deals(64, 6);
    size_t Next = 0;
    for (auto _ : State) {
        const std::vector<int> &Hand = Hands[Next % Hands.size()];
        int CardsToLayArray[3];
        ExpertLayAway(Hand.data(), Next++ % 2 == 0, CardsToLayArray);
        benchmark::DoNotOptimize(CardsToLayArray);
    }
}
BENCHMARK(BM_ExpertLayAway)->Unit(benchmark::kMillisecond);

// Cards 1 to 4 of each deal are the expert's, 5 the starter, 6 and 7 two cards laid away; the
// first Laid of 8 to 11 were laid before (the series), with the other side to hold the rest.
void ExpertCard(benchmark::State &State, int Laid) {
    auto Plays = Deals(256, 11);
    size_t Next = 0;
    for (auto _ : State) {
        const std::vector<int> &Cards = Plays[Next % Plays.size()];
        SeatView View;
        View.NumOwn = 4;
        std::copy(Cards.begin() + 1, Cards.begin() + 5, View.Own + 1);
        View.Starter = Cards[5];
        View.Seen[1] = Cards[6];
        View.Seen[2] = Cards[7];
        View.NumSeen = 2;
        for (int i = 0; i < Laid; i++) {
            const int Card = Cards[8 + i];
            const int Value = Card % 13 == 0 || Card % 13 > 10 ? 10 : Card % 13;
            if (View.Count + Value > 31) {
                break;
            }
            View.Series[++View.NumEntries] = Card;
            View.Count += Value;
        }
        View.NumOpponent = 4 - View.NumEntries;
        benchmark::DoNotOptimize(ExpertCardToPlay(View, Next++));
    }
}

void BM_ExpertCardAtTheLead(benchmark::State &State) {
    ExpertCard(State, 0);
}
BENCHMARK(BM_ExpertCardAtTheLead)->Unit(benchmark::kMillisecond);

void BM_ExpertCardAnswering(benchmark::State &State) {
    ExpertCard(State, 1);
}
BENCHMARK(BM_ExpertCardAnswering)->Unit(benchmark::kMillisecond);

} // namespace
