#pragma once
// Pegging: what each card of the play scores, and the end of a series.
void TallyScore(int WhichPlayer);
void FindPlayPairs(int WhichPlayer);
void FindPlayRun(int WhichPlayer);
void BookKeepReached31();
void AddCardToSeries(int WhichPlayer, int Card); // label, count, then TallyScore
void ResetSeries();                              // a new series from 0, in the next row
bool Fits(int Card); // the card can join the series: the count stays at 31 or below
// The count shown in the play box: the old figure erased, CountTot set, the new one drawn.
void ShowNewCountTot(int NewCountTot);

// What the last card of Series (positions 1..NumEntries, in the order played) makes:
// 0, or 2, 3, 4 for a pair, three and four of a kind ending with it; and the length of the
// longest run it completes, or 0.
int SeriesPairType(int *Series, int NumEntries);
int SeriesRunLength(int *Series, int NumEntries);
