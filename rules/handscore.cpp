#include "rules/handscore.h"

void FindScore(int WhichPlayer) {
    (void)WhichPlayer;
}

void FindShowFifteens(int *Hand, int NumCard, int *FifteenArray, int *Num15, int *Num15Entries) {
    (void)Hand;
    (void)NumCard;
    (void)FifteenArray;
    (void)Num15;
    (void)Num15Entries;
}

void FindShowPairs(int *Hand, int NumCards, int *PairArray, int *NumPairs) {
    (void)Hand;
    (void)NumCards;
    (void)PairArray;
    (void)NumPairs;
}

void FindShowRuns(int *Hand, int NumCards, int *StraightArray, int *StraightLen, int *RunType) {
    (void)Hand;
    (void)NumCards;
    (void)StraightArray;
    (void)StraightLen;
    (void)RunType;
}

void FindShowFlush(int WhichHand, int *Hand, int NumCards, int *FlushArray, int *FlushLen) {
    (void)WhichHand;
    (void)Hand;
    (void)NumCards;
    (void)FlushArray;
    (void)FlushLen;
}

void FindShowNOBS(int *Hand, int NumCards, int *NOBS) {
    (void)Hand;
    (void)NumCards;
    (void)NOBS;
}

void FindSuit(int Card, int *Suit) {
    (void)Card;
    (void)Suit;
}

int IsAFlush(int *Hand, int NumCards) {
    (void)Hand;
    (void)NumCards;
    return 0;
}

int IsAStraight(int *Hand, int NumCards) {
    (void)Hand;
    (void)NumCards;
    return 0;
}
