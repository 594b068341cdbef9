// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's turn in the play.
void DoPPlayCard();
void PlayCardP();
