// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The plain scorer over every hand on one core, printed as cribtool stats prints it:
//   plain_stats [--crib]
#include "bench/plain/plainscore.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    const bool Crib = argc > 1 && std::strcmp(argv[1], "--crib") == 0;
    // No hand scores more than 29, so 30 slots hold every score.
    long long Counts[30] = {};
    int Five[5];
    // The four hand cards rise, so each set of four comes up once, while the starter takes each of
    // the 48 cards left: 270,725 times 48 is 12,994,800 scores. The starter has its own loop
    // because the flush and the jack's point depend on which card it is.
    for (Five[0] = 1; Five[0] <= 49; Five[0]++) {
        for (Five[1] = Five[0] + 1; Five[1] <= 50; Five[1]++) {
            for (Five[2] = Five[1] + 1; Five[2] <= 51; Five[2]++) {
                for (Five[3] = Five[2] + 1; Five[3] <= 52; Five[3]++) {
                    for (Five[4] = 1; Five[4] <= 52; Five[4]++) {
                        if (Five[4] != Five[0] && Five[4] != Five[1] && Five[4] != Five[2] &&
                            Five[4] != Five[3]) {
                            Counts[PlainScore(Five, Crib)]++;
                        }
                    }
                }
            }
        }
    }
    for (int Score = 0; Score < 30; Score++) {
        std::printf("%d %lld\n", Score, Counts[Score]);
    }
    return 0;
}
