#include "house/keep.h"

void FindLayScore(int *TempArray, int *Lay2Array, int *LayScore) {
    (void)TempArray;
    (void)Lay2Array;
    (void)LayScore;
}

void FindtLayScore(int *TempArray, int *LayScore) {
    (void)TempArray;
    (void)LayScore;
}

void FindLayFifteens(int *Card, int *Num15) {
    (void)Card;
    (void)Num15;
}

void FindLayPairs(int *CardArray, int *NumPairs) {
    (void)CardArray;
    (void)NumPairs;
}

void FindLayRuns(int *Card, int *RunLength, int *RunType) {
    (void)Card;
    (void)RunLength;
    (void)RunType;
}

void FindLayFlush(int *Hand, int *FlushLen) {
    (void)Hand;
    (void)FlushLen;
}
