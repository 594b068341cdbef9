// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The house's turn in the play and its choice of card.
void DoHPlayCard();
void FindHCardToPlay(int *CardToPlay);
// The house's own choice for any cards (positions 1..NumCards) and series (positions
// 1..NumEntries, counting Count): the position of the card to play, or 0 when none fits.
// FindHCardToPlay asks it for THouseCards and the series in play; it reads no global.
int HouseCardChoice(const int *Cards, int NumCards, const int *Series, int NumEntries, int Count);
void TestPlayPairs(int Card, int *PairType);
void TestPlayRun(int Card, int *RunLength);
void EraseHUpdateCard(int CardToPlay);

// The house's fan of card backs loses its last back, leaving NumLeft (1 or more) backs.
void EraseLastHouseBack(int NumLeft);
