// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Hand scoring: the show count of four cards and the starter, with the detail the show table
// lists.
void FindScore(int WhichPlayer);
void FindShowFifteens(int *Hand, int NumCard, int *FifteenArray, int *Num15, int *Num15Entries);
void FindShowPairs(int *Hand, int NumCards, int *PairArray, int *NumPairs);
void FindShowRuns(int *Hand, int NumCards, int *StraightArray, int *StraightLen, int *RunType);
void FindShowFlush(int WhichHand, int *Hand, int NumCards, int *FlushArray, int *FlushLen);
void FindShowNOBS(int *Hand, int NumCards, int *NOBS);
void FindSuit(int Card, int *Suit);
int IsAFlush(int *Hand, int NumCards);
int IsAStraight(int *Hand, int NumCards);

// The flush and nobs finders with the starter given rather than read from StarterCard.
void FindShowFlush(int WhichHand, int *Hand, int NumCards, int Starter, int *FlushArray,
                   int *FlushLen);
void FindShowNOBS(int *Hand, int NumCards, int Starter, int *NOBS);

// One set of show-detail fields: the P, H or C globals, or a caller's own arrays.
struct ShowDetail {
    int *FifteenArray, *Num15, *Num15Entries;
    int *PairArray, *NumPairs;
    int *StraightArray, *StraightLen;
    int *FlushArray, *FlushLen;
    int *NOBS;
};

// The count FindScore makes, without crediting it: Hand positions 1..NumCards with the starter
// behind them at NumCards + 1, WhichHand as for FindScore (2 counts a flush as the crib does).
// Fills Detail and returns the points. It reads no game state, so threads may count at once,
// each with its own arrays.
int CountShowHand(int WhichHand, int *Hand, int NumCards, const ShowDetail &Detail);
