// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Keep evaluation: what four kept cards are worth on their own.
void FindLayScore(int *TempArray, int *Lay2Array, int *LayScore);
void FindtLayScore(int *TempArray, int *LayScore);
void FindLayFifteens(int *Card, int *Num15);
void FindLayPairs(int *CardArray, int *NumPairs);
void FindLayRuns(int *Card, int *RunLength, int *RunType);
void FindLayFlush(int *Hand, int *FlushLen);
