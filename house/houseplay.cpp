#include "house/houseplay.h"

void DoHPlayCard() {}

void FindHCardToPlay(int *CardToPlay) {
    (void)CardToPlay;
}

void TestPlayPairs(int Card, int *PairType) {
    (void)Card;
    (void)PairType;
}

void TestPlayRun(int Card, int *RunLength) {
    (void)Card;
    (void)RunLength;
}

void EraseHUpdateCard(int CardToPlay) {
    (void)CardToPlay;
}
