// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/gamestate.h"
#include "core/options.h"
#include "core/tally.h"
#include "platform/system.h"
#include "textscreens/topten.h"

#include <cstring>
#include <initializer_list>

// Holds the state that the rest of the game shares, and the small routines that work on it. Cards
// are numbers from 1 to 52, and the hand arrays are filled from position 1, with a separate count
// telling how many entries are valid. The used-card list is the exception and starts at 0. GetCard
// and NewCard together deal without repeats by checking each draw against that list.
int PlayerCards[7], NumPlayerCards;
int HouseCards[7], NumHouseCards;
int CribCards[6], NumCribCards;
int TPlayerCards[7], TNumPlayerCards;
int THouseCards[7], TNumHouseCards;
int StarterCard;
int UsedCardArray[54], NumUsedCards;

int PTotScore, HTotScore, POldTotScore, HOldTotScore;
int P1GameHole, P2GameHole, H1GameHole, H2GameHole;

int PlayerDeals, HouseDeals, PlayerWins, HouseWins, GamesWon;

int InGame, NewSession, Tone, ScreenColor;

int CountTot, CountArray[9], NumCountEntries, Num31Cnts, PlayerGo, HouseGo;

int PFifteenArray[21], PNum15Entries, PNum15, PPairArray[13], PNumPairs;
int PStraightArray[6], PStraightLen, PFlushArray[6], PFlushLen, PNOBS;
int HFifteenArray[21], HNum15Entries, HNum15, HPairArray[13], HNumPairs;
int HStraightArray[6], HStraightLen, HFlushArray[6], HFlushLen, HNOBS;
int CFifteenArray[21], CNum15Entries, CNum15, CPairArray[13], CNumPairs;
int CStraightArray[6], CStraightLen, CFlushArray[6], CFlushLen, CNOBS;

namespace {

// Takes the array by reference so that sizeof covers all of it; with a pointer only the pointer's
// own size would be cleared. It suits plain data only.
template <typename T> void Clear(T &Value) {
    std::memset(&Value, 0, sizeof Value);
}

} // namespace

void ClearGameState() {
    // The list is kept by hand: a new counter or flag must be added here to be cleared.
    for (int *Count :
         {&NumPlayerCards,  &NumHouseCards, &NumCribCards, &TNumPlayerCards, &TNumHouseCards,
          &StarterCard,     &NumUsedCards,  &PTotScore,    &HTotScore,       &POldTotScore,
          &HOldTotScore,    &P1GameHole,    &P2GameHole,   &H1GameHole,      &H2GameHole,
          &PlayerDeals,     &HouseDeals,    &PlayerWins,   &HouseWins,       &GamesWon,
          &InGame,          &NewSession,    &Tone,         &ScreenColor,     &CountTot,
          &NumCountEntries, &Num31Cnts,     &PlayerGo,     &HouseGo}) {
        *Count = 0;
    }
    Clear(PlayerCards), Clear(HouseCards), Clear(CribCards), Clear(TPlayerCards);
    Clear(THouseCards), Clear(UsedCardArray), Clear(CountArray);
    Clear(PFifteenArray), Clear(PPairArray), Clear(PStraightArray), Clear(PFlushArray);
    Clear(HFifteenArray), Clear(HPairArray), Clear(HStraightArray), Clear(HFlushArray);
    Clear(CFifteenArray), Clear(CPairArray), Clear(CStraightArray), Clear(CFlushArray);
    for (int *Count : {&PNum15Entries, &PNum15, &PNumPairs, &PStraightLen, &PFlushLen, &PNOBS,
                       &HNum15Entries, &HNum15, &HNumPairs, &HStraightLen, &HFlushLen, &HNOBS,
                       &CNum15Entries, &CNum15, &CNumPairs, &CStraightLen, &CFlushLen, &CNOBS}) {
        *Count = 0;
    }
    Clear(TopTen);
    GameOptions = Options{};
    ThisSession = Session{};
    ThisGame = GameTally{};
}

// Exactly one flag must be 1; with both 0, as after ClearGameState, nobody deals.
Dealer WhoDeals() {
    if (PlayerDeals == 1 && HouseDeals == 0) {
        return Dealer::Player;
    }
    if (HouseDeals == 1 && PlayerDeals == 0) {
        return Dealer::House;
    }
    return Dealer::None;
}

void GetCard(int *Card) {
    int IsNew = 0;
    int Candidate = 0;
    while (IsNew == 0) {
        // Scales a draw of 0 to 32767 to 0 to 52: 618 gives 0 and is drawn again, 619 gives 1,
        // 32767 gives 52. The loop ends only while some card is unused, so NumUsedCards must be
        // reset before all 52 are gone.
        Candidate = (53 * sys::rand()) / 32768;
        if (Candidate == 0) {
            continue;
        }
        if (NumUsedCards == 0) {
            IsNew = 1;
        } else {
            NewCard(Candidate, &IsNew);
        }
    }
    UsedCardArray[NumUsedCards] = Candidate;
    NumUsedCards++;
    *Card = Candidate;
}

void NewCard(int Card, int *IsNewCard) {
    *IsNewCard = 1;
    for (int i = 0; i < NumUsedCards; i++) {
        if (UsedCardArray[i] == Card) {
            *IsNewCard = 0;
            return;
        }
    }
}

// Finds the first match from position 1. Posn is left untouched when the value is absent, so the
// caller must set it beforehand to notice that.
void SearchForValue(int *Array, int Num, int Value, int *Posn) {
    for (int i = 1; i <= Num; i++) {
        if (Array[i] == Value) {
            *Posn = i;
            return;
        }
    }
}

// The parameters hide the globals of the same names, so this works on whichever hand is passed.
// Removing position 2 from 5, 9, 20, 31 leaves 5, 20, 31 and a count of 3; the fourth slot still
// holds 31 but no longer counts. Posn must lie within the hand, as the count drops in any case.
void ShiftCardsArray(int *PlayerCards, int *NumPlayerCards, int Posn) {
    for (int i = Posn; i < *NumPlayerCards; i++) {
        PlayerCards[i] = PlayerCards[i + 1];
    }
    (*NumPlayerCards)--;
}

// Sorts positions 1 to NumCards by card number, not by rank: 13 comes before 14, though 14 is the
// ace of the next suit. Each pass moves the largest remaining card to the end, so the inner loop
// gets one shorter; 0 or 1 cards need no pass.
void BubbleSort(int *Hand, int NumCards) {
    for (int i = 1; i <= NumCards - 1; i++) {
        for (int j = 1; j <= NumCards - i; j++) {
            if (Hand[j] > Hand[j + 1]) {
                int Swap = Hand[j];
                Hand[j] = Hand[j + 1];
                Hand[j + 1] = Swap;
            }
        }
    }
}
