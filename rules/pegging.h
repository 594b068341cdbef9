// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Pegging: what each card of the play scores, and the end of a series.
void TallyScore(int WhichPlayer);
void FindPlayPairs(int WhichPlayer);
void FindPlayRun(int WhichPlayer);
void BookKeepReached31();
void ScoreSeriesEnd(int WhichPlayer); // the side laid the series' last card: SeriesEndPoints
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

// What the last card of Series scores with the count Count it brings (Count 31 not included):
// fifteen, then pairs, then the run, as TallyScore credits them.
constexpr int FifteenPoints = 2;
int PairPoints(int PairType); // 0, 2, 6 or 12 for the pair types 0, 2, 3, 4
int CardPoints(int *Series, int NumEntries, int Count);
// What ends a series for the side that laid its last card: 2 at 31, else 1 for the go or the
// last card.
int SeriesEndPoints(int Count);
bool FitsCount(int Card, int Count); // the card can join a series at Count, staying within 31
