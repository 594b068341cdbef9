// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The hint at the table (H): during the lay-away the two cards the adviser ranks first for the
// six cards and this hand's dealer, during the play the card the house's own rule would play in
// the player's seat, each framed in the fan. A hint changes nothing of the game; its frames stay
// until a card leaves the fan or the turn ends. The callers hide the cursor around MarkHint and
// EraseHint; ShowHint and EndHint hide it themselves.

// The colour of the frames: one that neither the cards nor the table use, and that bounds none
// of the fills that clear the fan.
constexpr int HintColor = 13; // light magenta

void ShowHint();  // H typed at a wait of the player's turn
void MarkHint();  // the frames drawn where the hinted cards now lie (again after a swap)
void EraseHint(); // the framed cards drawn again, and the hint forgotten
// At the start of the player's turn: no hint (one left by a turn that never ended is forgotten).
void ForgetHint();
// At the end of the player's turn: the hint erased while the table is on the screen, forgotten
// in any case.
void EndHint();
