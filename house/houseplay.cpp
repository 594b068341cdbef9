#include "house/houseplay.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "rules/pegging.h"

// The series as it would stand with Card played next.
static int SeriesWith(int Card, int *Series) {
    for (int i = 1; i <= NumCountEntries; i++) {
        Series[i] = CountArray[i];
    }
    Series[NumCountEntries + 1] = Card;
    return NumCountEntries + 1;
}

void TestPlayPairs(int Card, int *PairType) {
    int Series[9];
    int NumEntries = SeriesWith(Card, Series);
    *PairType = SeriesPairType(Series, NumEntries);
}

void TestPlayRun(int Card, int *RunLength) {
    int Series[9];
    int NumEntries = SeriesWith(Card, Series);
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

static int Forms(const Preference &Wanted, int Card, int PairType, int RunLength) {
    switch (Wanted.Kind) {
    case PairsOf:
        return PairType == Wanted.Size;
    case RunOf:
        return RunLength == Wanted.Size;
    case FifteenCount:
        return CountTot + Convert10ToActualValue(Card) == 15;
    }
    return 0;
}

void FindHCardToPlay(int *CardToPlay) {
    *CardToPlay = 0;
    int OptPlayScore = 0;
    if (TNumHouseCards == 0) {
        return;
    }
    for (int i = 1; i <= TNumHouseCards; i++) {
        int Card = THouseCards[i];
        int PairType, RunLength;
        TestPlayPairs(Card, &PairType);
        TestPlayRun(Card, &RunLength);
        for (const Preference &Wanted : Preferences) {
            if (NumCountEntries >= Wanted.MinEntries && Forms(Wanted, Card, PairType, RunLength) &&
                Fits(Card) && OptPlayScore < Wanted.Level) {
                *CardToPlay = i;
                OptPlayScore = Wanted.Level;
            }
        }
    }
    if (*CardToPlay != 0) {
        return;
    }
    int LargestValue = 0;
    for (int i = 1; i <= TNumHouseCards; i++) {
        int Value = Convert10ToActualValue(THouseCards[i]);
        if (Fits(THouseCards[i]) && Value > LargestValue) {
            *CardToPlay = i;
            LargestValue = Value;
        }
    }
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

// Plays card after card as long as one fits.
static void PlayWhileAnyFits() {
    int CardToPlay;
    do {
        FindHCardToPlay(&CardToPlay);
        if (CardToPlay != 0) {
            EraseHUpdateCard(CardToPlay);
        }
    } while (CardToPlay != 0 && TNumHouseCards > 0);
}

// The user has said GO: the house plays on as long as it can and scores the go.
static void PlayOutBehindGo() {
    PlayWhileAnyFits();
    PlayerGo = 0;
    if (CountTot == 31) {
        UpdateScore(HouseSide, 2);
    } else if (CountTot < 31) {
        UpdateScore(HouseSide, 1);
    }
    ResetSeries();
    delay(500);
}

// The user has no cards left: the house plays all of its own, a new series whenever none fits,
// and scores the last card.
static void PlayOutAlone() {
    while (TNumHouseCards > 0) {
        int CardToPlay;
        FindHCardToPlay(&CardToPlay);
        if (CardToPlay == 0) {
            ResetSeries(); // no points for a series nobody can go on with
        } else {
            EraseHUpdateCard(CardToPlay);
        }
    }
    UpdateScore(HouseSide, CountTot == 31 ? 2 : 1);
    delay(500);
}

// The normal exchange: one card, or go when none fits.
static void PlayOneCard() {
    if (CountTot < 31) {
        int CardToPlay;
        FindHCardToPlay(&CardToPlay);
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
