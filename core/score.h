// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Score keeping on the peg board, and the tone signals.
void UpdateScore(int WhichPlayer, int AddScore);
constexpr int PegIn = 1, HoleEmptied = 2; // the actions of MovePeg
void MovePeg(int WhichPlayer, int Action, int Posn);
void ResetCribBoard();
void ResetScoreTot();
void ResetCountTot();
void HouseWinsBeep();
void PlayerWinsBeep();
void AttentionBeep();
// One tone: sound, the pause, silence (with frequency 0 only the pause).
void Beep(unsigned Frequency, unsigned Milliseconds);
