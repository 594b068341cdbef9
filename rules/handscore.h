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
