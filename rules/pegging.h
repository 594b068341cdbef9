#pragma once
// Pegging: what each card of the play scores, and the end of a series.
void TallyScore(int WhichPlayer);
void FindPlayPairs(int WhichPlayer);
void FindPlayRun(int WhichPlayer);
void BookKeepReached31();
void AddCardToSeries(int WhichPlayer, int Card); // label, count, then TallyScore
void ResetSeries();                              // a new series from 0, in the next row
// The count shown in the play box: the old figure erased, CountTot set, the new one drawn.
void ShowNewCountTot(int NewCountTot);
