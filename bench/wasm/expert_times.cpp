// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The expert's decisions timed in the wasm32 build under Node, where Google Benchmark is not
// built: every lay-away and every card of Hands hands played by two experts, from fixed deals.
//   node expert_times.js [HANDS]
#include "bench/deals.h"
#include "house/expert.h"
#include "rules/play.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Plays whole hands between two experts and prints, for lay-aways and for cards, how many
// decisions were made and their mean and longest times. Timed runs a decision between two readings
// of a steady clock and adds the difference to a Times. The main loop feeds each choice back into
// the play, so the later positions come from the expert's own earlier cards.
struct Times {
    const char *What;
    long long Count = 0;
    double Sum = 0, Max = 0;
    void Add(std::chrono::steady_clock::duration Took) {
        const double Ms = std::chrono::duration<double, std::milli>(Took).count();
        Count++;
        Sum += Ms;
        Max = std::max(Max, Ms);
    }
    void Print() const {
        std::printf("%-10s %8lld decisions  mean %7.3f ms  max %7.3f ms\n", What, Count,
                    Count ? Sum / Count : 0.0, Max);
    }
};

// The result is held in a variable while the clock is read again, so Decide must return a value; a
// decision without one returns a dummy 0.
template <class Decision> auto Timed(Times &Into, Decision Decide) {
    const auto Start = std::chrono::steady_clock::now();
    auto Result = Decide();
    Into.Add(std::chrono::steady_clock::now() - Start);
    return Result;
}

} // namespace

int main(int argc, char **argv) {
    const int Hands = argc > 1 ? std::atoi(argv[1]) : 200;
    Times LayAways{"lay-away"}, Cards{"card"};
    const auto Deals13 = Deals(Hands, 13);
    for (int h = 0; h < Hands; h++) {
        const std::vector<int> &Deal = Deals13[h];
        int Kept[2][5], Away[2][3];
        for (int Side = 0; Side < 2; Side++) {
            // Side 0 reads cards 1 to 6 of the deal and side 1 cards 7 to 12, which leaves card 13
            // for the starter.
            const int *Six = Deal.data() + 6 * Side; // positions 1..6 of this side's six
            Timed(LayAways, [&] {
                ExpertLayAway(Six, Side == 0, Away[Side]);
                return 0;
            });
            for (int i = 1, k = 0; i <= 6; i++) {
                if (Six[i] != Away[Side][1] && Six[i] != Away[Side][2]) {
                    Kept[Side][++k] = Six[i];
                }
            }
        }
        PlayState State = StartPlay(Kept[0], 4, Kept[1], 4, 1);
        while (State.ToLay >= 0) {
            const int Side = State.ToLay;
            SeatView View;
            // Four slots are copied however few cards remain; NumOwn tells how many of them count.
            std::copy(State.Cards[Side] + 1, State.Cards[Side] + 5, View.Own + 1);
            View.NumOwn = State.NumCards[Side];
            View.Seen[1] = Away[Side][1];
            View.Seen[2] = Away[Side][2];
            // The side's own lay-away fills Seen[1] and Seen[2], so the cards laid in play follow
            // from position 3. The other side's lay-away is kept out of the view.
            std::copy(State.Laid + 1, State.Laid + 1 + State.NumLaid, View.Seen + 3);
            View.NumSeen = 2 + State.NumLaid;
            View.Starter = Deal[13];
            std::copy(State.Series + 1, State.Series + 1 + State.NumEntries, View.Series + 1);
            View.NumEntries = State.NumEntries;
            View.Count = State.Count;
            View.NumOpponent = State.NumCards[1 - Side];
            const int Posn = Timed(Cards, [&] { return ExpertCardToPlay(View, h); });
            LayCard(State, Posn);
        }
    }
    LayAways.Print();
    Cards.Print();
    return 0;
}
