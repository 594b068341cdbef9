#pragma once
// The house's turn in the play and its choice of card.
void DoHPlayCard();
void FindHCardToPlay(int *CardToPlay);
void TestPlayPairs(int Card, int *PairType);
void TestPlayRun(int Card, int *RunLength);
void EraseHUpdateCard(int CardToPlay);

// The house's fan of card backs loses its last back, leaving NumLeft (1 or more) backs.
void EraseLastHouseBack(int NumLeft);
