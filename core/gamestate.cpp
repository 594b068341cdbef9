#include "core/gamestate.h"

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
int Convert13ToActualValue(int Card) {
    (void)Card;
    return 0;
}

int Convert10ToActualValue(int Card) {
    (void)Card;
    return 0;
}

void GetCard(int *Card) {
    (void)Card;
}

void NewCard(int Card, int *IsNewCard) {
    (void)Card;
    (void)IsNewCard;
}

void SearchForValue(int *Array, int Num, int Value, int *Posn) {
    (void)Array;
    (void)Num;
    (void)Value;
    (void)Posn;
}

void ShiftCardsArray(int *PlayerCards, int *NumPlayerCards, int Posn) {
    (void)PlayerCards;
    (void)NumPlayerCards;
    (void)Posn;
}

void BubbleSort(int *Hand, int NumCards) {
    (void)Hand;
    (void)NumCards;
}
