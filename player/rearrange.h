// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The clickable rectangles of the player's fan, and rearranging the hand.
#include "display/layout.h"

// Position k of the fan: XCardkPB..XCardkPE, YCardkPB..YCardkPE, bounds included; all -1 when
// the position holds no card.
extern int XCard1PB, XCard1PE, YCard1PB, YCard1PE;
extern int XCard2PB, XCard2PE, YCard2PB, YCard2PE;
extern int XCard3PB, XCard3PE, YCard3PB, YCard3PE;
extern int XCard4PB, XCard4PE, YCard4PB, YCard4PE;
extern int XCard5PB, XCard5PE, YCard5PB, YCard5PE;
extern int XCard6PB, XCard6PE, YCard6PB, YCard6PE;

// The rectangle of fan position 1..6, as it stands now.
Rectangle CardPosn(int Posn);
// True when fan position 1..6 holds a card (its rectangle is not parked).
bool FanPlaceHeld(int Posn);
// Draws Card at fan position Posn of a fan of NumCards: whole when it is the last card, else its
// strip.
void DrawFanCard(int Posn, int Card, int NumCards);

void InitCardPosn();
void AdjustCardPosns();
void TAdjustCardPosns();
void RearrangeCards(int *Hand, int NumCards);
