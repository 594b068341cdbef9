// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's turn in the play.
void DoPPlayCard();

// What the player may do now, by the rules a click meets in the turn: play the card at fan
// position Posn (it fits, and the turn allows another card), or say GO.
bool MayPlayCard(int Posn);
bool GoMayBeSaid();
