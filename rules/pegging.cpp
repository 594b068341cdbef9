#include "rules/pegging.h"

void TallyScore(int WhichPlayer) {
    (void)WhichPlayer;
}

void FindPlayPairs(int WhichPlayer) {
    (void)WhichPlayer;
}

void FindPlayRun(int WhichPlayer) {
    (void)WhichPlayer;
}

void BookKeepReached31() {}

void AddCardToSeries(int WhichPlayer, int Card) {
    (void)WhichPlayer;
    (void)Card;
}

void ResetSeries() {}

void ShowNewCountTot(int NewCountTot) {
    (void)NewCountTot;
}
