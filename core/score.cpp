#include "core/score.h"

void UpdateScore(int WhichPlayer, int AddScore) {
    (void)WhichPlayer;
    (void)AddScore;
}

void MovePeg(int WhichPlayer, int Action, int Posn) {
    (void)WhichPlayer;
    (void)Action;
    (void)Posn;
}

void ResetCribBoard() {}

void ResetScoreTot() {}

void ResetCountTot() {}

void HouseWinsBeep() {}

void PlayerWinsBeep() {}

void AttentionBeep() {}
