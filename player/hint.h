// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The hint at the table (H), for the turn that waits (player/turn.h):
// - in the lay-away, the two cards the adviser ranks first for the six cards and this hand's
//   dealer, or after one card laid away the best second card, framed in the fan; the message row
//   gives the average net of the best choice and of the next ("16.78 NEXT 15.38");
// - in the play, the card the expert would play in the player's seat, from what that seat may
//   see, among the cards that may be played now; else GO or PLAY A CARD on the message row;
// - after the show, what the player's lay-away gave up against the best one ("GAVE UP 1.40").
// A hint changes nothing of the game; it stays until a card leaves the fan or the turn ends.
// The callers hide the cursor around MarkHint and EraseHint; ShowHint hides it itself.

// The colour of the frames: one that neither the cards nor the table use, and that bounds none
// of the fills that clear the fan.
constexpr int HintColor = 13; // light magenta

void ShowHint();   // H typed at a wait of the player's turn
void MarkHint();   // the frames drawn where the hinted cards now lie (again after a swap)
void EraseHint();  // the framed cards drawn again, the message row's message back, the hint
                   // forgotten
void ForgetHint(); // no hint (the table has gone, or a new turn begins)

// The player's lay-away as it ended (four kept, two in the crib), for the hint after the show.
void NoteLayAway();
