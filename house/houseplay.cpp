// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/houseplay.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "core/score.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/expert.h"
#include "house/seatview.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "rules/pegging.h"

// Series positions 1..NumEntries as they would stand with Card laid next, into Extended.
static int SeriesWith(const int *Series, int NumEntries, int Card, int *Extended) {
    for (int i = 1; i <= NumEntries; i++) {
        Extended[i] = Series[i];
    }
    Extended[NumEntries + 1] = Card;
    return NumEntries + 1;
}

void TestPlayPairs(int Card, int *PairType) {
    int Series[9];
    int NumEntries = SeriesWith(CountArray, NumCountEntries, Card, Series);
    *PairType = SeriesPairType(Series, NumEntries);
}

void TestPlayRun(int Card, int *RunLength) {
    int Series[9];
    int NumEntries = SeriesWith(CountArray, NumCountEntries, Card, Series);
    *RunLength = SeriesRunLength(Series, NumEntries);
}

enum Combination { PairsOf, RunOf, FifteenCount };

// What the house looks for in a card, best first: the combination must be possible with the
// cards already in the series (MinEntries), and a card is worth the level of its best one.
struct Preference {
    int MinEntries;
    Combination Kind;
    int Size; // the pair type or the run length
    int Level;
};
static constexpr Preference Preferences[] = {
    {3, PairsOf, 4, 12},     {7, RunOf, 8, 8},  {6, RunOf, 7, 7}, {5, RunOf, 6, 6},
    {2, PairsOf, 3, 6},      {4, RunOf, 5, 5},  {3, RunOf, 4, 4}, {2, RunOf, 3, 3},
    {1, FifteenCount, 0, 2}, {1, PairsOf, 2, 2}};

static int Forms(const Preference &Wanted, int Card, int Count, int PairType, int RunLength) {
    switch (Wanted.Kind) {
    case PairsOf:
        return PairType == Wanted.Size;
    case RunOf:
        return RunLength == Wanted.Size;
    case FifteenCount:
        return Count + Convert10ToActualValue(Card) == 15;
    }
    return 0;
}

int HouseCardChoice(const int *Cards, int NumCards, const int *Series, int NumEntries, int Count) {
    int CardToPlay = 0, OptPlayScore = 0;
    for (int i = 1; i <= NumCards; i++) {
        int Card = Cards[i];
        int Extended[9];
        int NumExtended = SeriesWith(Series, NumEntries, Card, Extended);
        int PairType = SeriesPairType(Extended, NumExtended);
        int RunLength = SeriesRunLength(Extended, NumExtended);
        for (const Preference &Wanted : Preferences) {
            if (NumEntries >= Wanted.MinEntries &&
                Forms(Wanted, Card, Count, PairType, RunLength) && FitsCount(Card, Count) &&
                OptPlayScore < Wanted.Level) {
                CardToPlay = i;
                OptPlayScore = Wanted.Level;
            }
        }
    }
    if (CardToPlay != 0) {
        return CardToPlay;
    }
    int LargestValue = 0;
    for (int i = 1; i <= NumCards; i++) {
        int Value = Convert10ToActualValue(Cards[i]);
        if (FitsCount(Cards[i], Count) && Value > LargestValue) {
            CardToPlay = i;
            LargestValue = Value;
        }
    }
    return CardToPlay;
}

void FindHCardToPlay(int *CardToPlay) {
    *CardToPlay =
        HouseCardChoice(THouseCards, TNumHouseCards, CountArray, NumCountEntries, CountTot);
}

// A grey line right of the new last back closes off the strip to clear. It stays between the
// top and bottom edges of the hand's frame: drawn over them, its erasing would cut holes in the
// frame through which the next fill would flood the whole table.
void EraseLastHouseBack(int NumLeft) {
    int x = XHouseB + (NumLeft - 1) * CardDispl + CardWidth;
    ShowBackCard(x - CardWidth, YHouseB);
    setcolor(7);
    line(x, YHouseB, x, YHouseB + CardHt);
    setfillstyle(1, ScreenColor);
    floodfill(x + 2, YHouseB + 1, 7);
    setcolor(ScreenColor);
    line(x, YHouseB, x, YHouseB + CardHt);
}

void EraseHUpdateCard(int CardToPlay) {
    if (TNumHouseCards >= 2) {
        EraseLastHouseBack(TNumHouseCards - 1);
    } else {
        setfillstyle(1, ScreenColor);
        floodfill(XHouseB + 1, YHouseB + 1, 7);
    }
    int Card = THouseCards[CardToPlay];
    int Posn = CardToPlay;
    SearchForValue(THouseCards, TNumHouseCards, Card, &Posn);
    ShiftCardsArray(THouseCards, &TNumHouseCards, Posn);
    if (TNumHouseCards == 0) {
        setfillstyle(1, ScreenColor);
        floodfill(XHouseB, YHouseB, 7);
    }
    AddCardToSeries(HouseSide, Card);
}

// The card the house lays at its level: the position in THouseCards, or 0 when none fits.
static int ChooseHouseCard() {
    if (ThisSession.level == Level::Expert) {
        return ExpertCardToPlay(SeatViewOf(HouseSide), ExpertSeed());
    }
    int CardToPlay;
    FindHCardToPlay(&CardToPlay);
    return CardToPlay;
}

// Plays card after card as long as one fits.
static void PlayWhileAnyFits() {
    int CardToPlay;
    do {
        CardToPlay = ChooseHouseCard();
        if (CardToPlay != 0) {
            EraseHUpdateCard(CardToPlay);
        }
    } while (CardToPlay != 0 && TNumHouseCards > 0);
}

// The user has said GO: the house plays on as long as it can and scores the go.
static void PlayOutBehindGo() {
    PlayWhileAnyFits();
    PlayerGo = 0;
    ScoreSeriesEnd(HouseSide);
    ResetSeries();
    delay(500);
}

// The user has no cards left: the house plays all of its own, and scores each series it ends,
// 2 at 31 and else 1 for the go, and then the last card. A series the player's last card left
// where none of the house's fits is the player's go.
static void PlayOutAlone() {
    bool HouseLaidLast = false;
    while (TNumHouseCards > 0) {
        int CardToPlay = ChooseHouseCard();
        if (CardToPlay == 0) {
            ScoreSeriesEnd(HouseLaidLast ? HouseSide : PlayerSide);
            ResetSeries();
        } else {
            EraseHUpdateCard(CardToPlay);
            HouseLaidLast = true;
        }
    }
    ScoreSeriesEnd(HouseSide);
    delay(500);
}

// The normal exchange: one card, or go when none fits.
static void PlayOneCard() {
    if (CountTot < 31) {
        int CardToPlay = ChooseHouseCard();
        if (CardToPlay == 0) {
            WriteMessage(4, 1, XMsgB + 4, "    HOUSE GO");
            AttentionBeep();
            delay(1000);
            HouseGo = 1;
        } else {
            EraseHUpdateCard(CardToPlay);
        }
    }
    if (CountTot == 31) {
        UpdateScore(HouseSide, 2);
        ResetSeries();
        delay(500);
    }
}

void DoHPlayCard() {
    HideCursor();
    WriteMessage(4, 1, XMsgB + 2, "HOUSE PLAYS CARD");
    ShowCursor();
    delay(1000);
    if (TNumHouseCards != 0) {
        if (PlayerGo == 0 && TNumPlayerCards != 0) {
            PlayOneCard();
        } else if (PlayerGo == 1) {
            PlayOutBehindGo();
        } else {
            PlayOutAlone();
        }
    }
    ShowCursor();
    DeclareAWinner();
}
