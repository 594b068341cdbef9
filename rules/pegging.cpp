// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/pegging.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "player/mouse.h"
#include "rules/handscore.h"

// Scores the cards of the play and keeps the running series: its cards, its count and its row of
// labels. AddCardToSeries stores the card and the new count before it calls TallyScore, which
// reads both from the shared CountArray and CountTot. The functions that take a Series or a Count
// work from their arguments instead, so a card can be valued without being played.
static int SameRank(int CardA, int CardB) {
    return Convert13ToActualValue(CardA) == Convert13ToActualValue(CardB);
}

// Compares backwards from the newest card and stops at the first mismatch: 7, 5, 5 gives 2, while
// 5, 7, 5 gives 0.
int SeriesPairType(int *Series, int NumEntries) {
    int N = NumEntries;
    if (N < 2 || !SameRank(Series[N], Series[N - 1])) {
        return 0;
    }
    if (N < 3 || !SameRank(Series[N - 1], Series[N - 2])) {
        return 2;
    }
    if (N < 4 || !SameRank(Series[N - 2], Series[N - 3])) {
        return 3;
    }
    return 4;
}

// Tries the longest tail first, so the first run found is the longest. For 9, 4, 2, 3 the four
// cards fail and the last three return 3; their order does not matter to IsAStraight. Last is
// filled from index 1, so NumEntries may be 8 at most.
int SeriesRunLength(int *Series, int NumEntries) {
    for (int L = NumEntries; L >= 3; L--) {
        int Last[9];
        for (int i = 1; i <= L; i++) {
            Last[i] = Series[NumEntries + 1 - i]; // newest first
        }
        if (IsAStraight(Last, L)) {
            return L;
        }
    }
    return 0;
}

int PairPoints(int PairType) {
    static constexpr int Points[] = {0, 0, 2, 6, 12}; // by pair type
    return Points[PairType];
}

// For 4, 5, 6 at a count of 15 this gives 2 + 0 + 3 = 5.
int CardPoints(int *Series, int NumEntries, int Count) {
    return (Count == 15 ? FifteenPoints : 0) + PairPoints(SeriesPairType(Series, NumEntries)) +
           SeriesRunLength(Series, NumEntries);
}

int SeriesEndPoints(int Count) {
    return Count == 31 ? 2 : 1;
}

bool FitsCount(int Card, int Count) {
    return Count + Convert10ToActualValue(Card) <= 31;
}

static int IsASide(int WhichPlayer) {
    return WhichPlayer == HouseSide || WhichPlayer == PlayerSide;
}

void TallyScore(int WhichPlayer) {
    if (CountTot == 15) {
        UpdateScore(WhichPlayer, FifteenPoints);
    }
    FindPlayPairs(WhichPlayer);
    FindPlayRun(WhichPlayer);
}

void FindPlayPairs(int WhichPlayer) {
    int PairType = SeriesPairType(CountArray, NumCountEntries);
    if (PairType != 0 && IsASide(WhichPlayer)) {
        UpdateScore(WhichPlayer, PairPoints(PairType));
    }
}

void FindPlayRun(int WhichPlayer) {
    int RunLength = SeriesRunLength(CountArray, NumCountEntries);
    if (RunLength != 0 && IsASide(WhichPlayer)) {
        UpdateScore(WhichPlayer, RunLength);
    }
}

bool Fits(int Card) {
    return FitsCount(Card, CountTot);
}

void ScoreSeriesEnd(int WhichPlayer) {
    UpdateScore(WhichPlayer, SeriesEndPoints(CountTot));
}

void BookKeepReached31() {
    // Scored while CountTot is still 31; after ResetSeries the count is 0 and SeriesEndPoints
    // would give 1 instead of 2.
    ScoreSeriesEnd(PlayerSide);
    HideCursor();
    ResetSeries();
    ShowCursor();
}

// The play box has three rows of labels, one per series. A fourth series (the player can say GO
// while still able to play) takes the last row again, cleared first, so that every label stays
// inside the box and is cleared with it after the hand.
static int LabelRow() {
    if (Num31Cnts < 3) {
        return Num31Cnts;
    }
    if (NumCountEntries == 0) {
        setfillstyle(1, ScreenColor);
        floodfill(XPlayB + 1, Y31Cnt3 + 1, 7);
    }
    return 2;
}

void AddCardToSeries(int WhichPlayer, int Card) {
    // Must come before the increment below: the column is taken from the number of earlier cards,
    // and LabelRow clears the reused row only while that number is 0.
    DisplayCardLabel(XPlayB + NumCountEntries * CardLabelWidth + 1,
                     YCountB + LabelRow() * (CardLabelHt + 1), Card);
    CountArray[++NumCountEntries] = Card;
    ShowNewCountTot(CountTot + Convert10ToActualValue(Card));
    TallyScore(WhichPlayer);
}

void ResetSeries() {
    NumCountEntries = 0;
    Num31Cnts++;
    ShowNewCountTot(0);
}

void ShowNewCountTot(int NewCountTot) {
    setcolor(ScreenColor);
    // Drawing the old figure again in the background colour is what erases it, so CountTot must
    // still hold the old value here.
    DisplayNumber(XPlayB + 80, YPlayB + 4, CountTot);
    CountTot = NewCountTot;
    setcolor(9);
    DisplayNumber(XPlayB + 80, YPlayB + 4, CountTot);
}
