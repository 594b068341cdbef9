#pragma once
// Score keeping on the peg board, and the tone signals.
void UpdateScore(int WhichPlayer, int AddScore);
void MovePeg(int WhichPlayer, int Action, int Posn); // Action 1 peg in, 2 hole emptied
void ResetCribBoard();
void ResetScoreTot();
void ResetCountTot();
void HouseWinsBeep();
void PlayerWinsBeep();
void AttentionBeep();
// One tone: sound, the pause, silence (with frequency 0 only the pause).
void Beep(unsigned Frequency, unsigned Milliseconds);
