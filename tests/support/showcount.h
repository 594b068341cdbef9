// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The show's own detailed count of one hand, its detail thrown away.
#include "rules/handscore.h"

// Hand positions 1 to 4 the four cards, 5 the starter; WhichHand 2 counts as the crib.
inline int DetailedShowCount(int WhichHand, int *Hand) {
    int FifteenArray[21], Num15, Num15Entries, PairArray[13], NumPairs;
    int StraightArray[6], StraightLen, FlushArray[6], FlushLen, NOBS;
    const ShowDetail Detail{FifteenArray,  &Num15,       &Num15Entries, PairArray, &NumPairs,
                            StraightArray, &StraightLen, FlushArray,    &FlushLen, &NOBS};
    return CountShowHand(WhichHand, Hand, 4, Detail);
}
