// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/cribtool/stats.h"

#include "rules/showtotal.h"
#include "tools/cribtool/everyhand.h"

#include <cstdint>

using Tally = std::array<long long, 30>;

// One table per set of four holds the score for each starter, so 270,725 tables answer all
// 12,994,800 hands. Each thread fills its own tally, and these are summed at the end.
Tally CountEveryHand(int WhichHand) {
    auto Counts = ForEveryFour<Tally>([WhichHand](const int *Hand, Tally &Mine) {
        StarterTable Table;
        MakeStarterTable(WhichHand, Hand, &Table);
        // Bit n stands for card n, so cards 1 to 4 give 30; the loop skips these as starters.
        const std::uint64_t Held =
            1ull << Hand[1] | 1ull << Hand[2] | 1ull << Hand[3] | 1ull << Hand[4];
        for (int Starter = 1; Starter <= 52; Starter++) {
            if ((Held >> Starter & 1) == 0) {
                Mine[Table.Points[Starter]]++;
            }
        }
    });
    Tally Total{};
    for (const Tally &Part : Counts) {
        for (size_t Score = 0; Score < Total.size(); Score++) {
            Total[Score] += Part[Score];
        }
    }
    return Total;
}
