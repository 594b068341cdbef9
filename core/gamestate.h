// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The card model and every global that carries the game from one part of the program to
// another. Card arrays are used from position 1, with a companion count; position 0 never holds
// a card (UsedCardArray is the one 0-based array).
//
// A card is 1..52: diamonds 1..13, hearts 14..26, spades 27..39, clubs 40..52, ace to king in
// each block.

// Inline: the show count and the house's choices convert ranks in their innermost loops.
inline int Convert13ToActualValue(int Card) { // rank 1..13, 100 outside 1..52
    return Card < 1 || Card > 52 ? 100 : (Card - 1) % 13 + 1;
}
inline int Convert10ToActualValue(int Card) { // count value 1..10, 100 outside 1..52
    int Rank = Convert13ToActualValue(Card);
    return Rank > 10 && Rank != 100 ? 10 : Rank;
}
// The side codes (WhichPlayer).
constexpr int HouseSide = 1, CribSide = 2, PlayerSide = 3;

// Every global of the game state as a program has it at start: all zero, the options and the
// session at their defaults, the top-ten table not read.
void ClearGameState();

void GetCard(int *Card); // draws a card not yet drawn in this hand
void NewCard(int Card, int *IsNewCard);
void SearchForValue(int *Array, int Num, int Value, int *Posn);
void ShiftCardsArray(int *PlayerCards, int *NumPlayerCards, int Posn);
void BubbleSort(int *Hand, int NumCards);

// Hands and the deck.
extern int PlayerCards[7], NumPlayerCards;
extern int HouseCards[7], NumHouseCards;
extern int CribCards[6], NumCribCards;
extern int TPlayerCards[7], TNumPlayerCards;
extern int THouseCards[7], TNumHouseCards;
extern int StarterCard;
extern int UsedCardArray[54], NumUsedCards;

// Scores and pegs.
extern int PTotScore, HTotScore, POldTotScore, HOldTotScore;
extern int P1GameHole, P2GameHole, H1GameHole, H2GameHole;

// Turn and outcome.
extern int PlayerDeals, HouseDeals, PlayerWins, HouseWins, GamesWon;

// Who deals the hand: the player when PlayerDeals is 1 and HouseDeals 0, the house the other way
// round; any other pair of flags names no dealer.
enum class Dealer { None, Player, House };
Dealer WhoDeals();

// Session, menu and sound.
extern int InGame, NewSession, Tone, ScreenColor;

// The play.
extern int CountTot, CountArray[9], NumCountEntries, Num31Cnts, PlayerGo, HouseGo;

// Show detail of the last count of each hand (P player, H house, C crib).
extern int PFifteenArray[21], PNum15Entries, PNum15, PPairArray[13], PNumPairs;
extern int PStraightArray[6], PStraightLen, PFlushArray[6], PFlushLen, PNOBS;
extern int HFifteenArray[21], HNum15Entries, HNum15, HPairArray[13], HNumPairs;
extern int HStraightArray[6], HStraightLen, HFlushArray[6], HFlushLen, HNOBS;
extern int CFifteenArray[21], CNum15Entries, CNum15, CPairArray[13], CNumPairs;
extern int CStraightArray[6], CStraightLen, CFlushArray[6], CFlushLen, CNOBS;
