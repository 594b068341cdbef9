// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/keep.h"

#include "core/gamestate.h"
#include "rules/handscore.h"

// The four kept cards are counted as the show counts, but without a starter.
void FindLayFifteens(int *Card, int *Num15) {
    int FifteenArray[21], Num15Entries;
    // Only the count in Num15 goes back to the caller; the list of combinations is scratch.
    FindShowFifteens(Card, 4, FifteenArray, Num15, &Num15Entries);
}

void FindLayPairs(int *CardArray, int *NumPairs) {
    int PairArray[13];
    FindShowPairs(CardArray, 4, PairArray, NumPairs);
}

void FindLayRuns(int *Card, int *RunLength, int *RunType) {
    *RunLength = 0;
    *RunType = 1;
    // Tried first because four in a row also contain two runs of three: 3 4 5 6 counts once, as 4.
    if (IsAStraight(Card, 4)) {
        *RunLength = 4;
        return;
    }
    // Leaves out one card at a time; the first three that form a run settle the result, and when
    // none do the length stays 0.
    for (int Left = 4; Left >= 1; Left--) {
        int Three[4], NumThree = 0;
        for (int i = 1; i <= 4; i++) {
            if (i != Left) {
                Three[++NumThree] = Card[i];
            }
        }
        if (!IsAStraight(Three, 3)) {
            continue;
        }
        *RunLength = 3;
        for (int i = 1; i <= 3; i++) {
            if (Convert13ToActualValue(Three[i]) == Convert13ToActualValue(Card[Left])) {
                *RunType = 2; // a double run of three
                *RunLength = 4;
            }
        }
        return;
    }
}

// All four cards or nothing: three of a suit score 0.
void FindLayFlush(int *Hand, int *FlushLen) {
    *FlushLen = IsAFlush(Hand, 4) ? 4 : 0;
}

void FindtLayScore(int *TempArray, int *LayScore) {
    int Num15 = 0, NumPairs = 0, RunLength = 0, RunType = 0, FlushLength = 0;
    FindLayFifteens(TempArray, &Num15);
    FindLayPairs(TempArray, &NumPairs);
    FindLayRuns(TempArray, &RunLength, &RunType);
    FindLayFlush(TempArray, &FlushLength);
    int StraightScore = 0;
    if (RunType == 2) {
        // A double run counts its three cards twice: 3 4 5 5 has RunLength 4, so 2 * (4 - 1) = 6,
        // and its pair adds 2 more through NumPairs.
        StraightScore = 2 * (RunLength - 1);
    } else if (RunType == 1) {
        StraightScore = RunLength;
    }
    *LayScore = StraightScore + FlushLength + 2 * (Num15 + NumPairs);
}

void FindLayScore(int *TempArray, int *Lay2Array, int *LayScore) {
    (void)Lay2Array; // the keep alone decides its score
    FindtLayScore(TempArray, LayScore);
}
