// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The keys of the fan shown: while the keyboard is in use at the table, the digit that picks each
// card, in blue above its left edge, and the place picked first in rearranging shown pressed
// (yellow behind its digit). The digits follow the fan as it closes up.

void KeysInUse(bool InUse);
// The digits brought in line with the turn's fan and the keyboard's use (at each sample of a
// wait of the table). The callers of these three do not hide the cursor.
void ShowFanKeys();
void PickFanPlace(int Posn); // the place picked first (0 when none is)
void HideFanKeys();          // every digit removed
void ForgetFanKeys();        // the table has gone: nothing drawn is left to remove
