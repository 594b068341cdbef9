// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "bench/plain/plainscore.h"

// Splits the five cards into rank, counting value and suit, then adds up fifteens, pairs, runs,
// flush and the jack of the starter's suit separately, with no state kept between calls.
int PlainScore(const int *Five, bool Crib) {
    int Rank[5], Value[5], Suit[5], Count[15] = {};
    for (int i = 0; i < 5; i++) {
        Rank[i] = (Five[i] - 1) % 13 + 1;
        Value[i] = Rank[i] > 10 ? 10 : Rank[i];
        Suit[i] = (Five[i] - 1) / 13;
        Count[Rank[i]]++;
    }
    int Points = 0;
    for (int Mask = 1; Mask < 32; Mask++) { // the 31 subsets
        int Sum = 0;
        for (int i = 0; i < 5; i++) {
            if (Mask >> i & 1) {
                Sum += Value[i];
            }
        }
        if (Sum == 15) {
            Points += 2;
        }
    }
    for (int r = 1; r <= 13; r++) {
        Points += Count[r] * (Count[r] - 1); // 2 for each pair
    }
    for (int r = 1; r <= 13;) {
        int Length = 0, Ways = 1;
        for (; r <= 13 && Count[r] > 0; r++) {
            Length++;
            Ways *= Count[r];
        }
        if (Length >= 3) {
            // Ranks 3, 4, 4, 5, 9 give Length 3 and Ways 1 * 2 * 1 = 2, so 6 points; the pair of
            // fours was added above.
            Points += Length * Ways;
        }
        r++;
    }
    if (Suit[0] == Suit[1] && Suit[1] == Suit[2] && Suit[2] == Suit[3]) {
        // Four suited hand cards score in the crib only when the starter matches them too.
        Points += Suit[4] == Suit[0] ? 5 : Crib ? 0 : 4;
    }
    for (int i = 0; i < 4; i++) {
        if (Rank[i] == 11 && Suit[i] == Suit[4]) {
            Points++;
        }
    }
    return Points;
}
