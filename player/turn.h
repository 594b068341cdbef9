// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's turns as the table's aids see them. Beyond what the game draws, a player who uses
// the keyboard at the table or asks for a hint is shown: the hint (player/hint.h), the digit that
// picks each card of the fan (player/fankeys.h), and why a key was refused, on the message row.
// Each is drawn and removed without leaving a pixel: a game played with the mouse alone, without
// H, shows none of them.
#include "player/mouse.h"

#include <string>

// Which of the player's waits runs: the lay-away, a turn of the play, or the table's last
// seconds after the show.
enum class Turn { None, LayAway, Play, Show };

void BeginTurn(Turn Which);
// What the aids show removed while the table is on the screen, forgotten in any case.
void EndTurn();
Turn CurrentTurn();
// The cards of the turn's fan: NumPlayerCards in the lay-away, TNumPlayerCards in the play,
// else none.
int FanSize();

// The player used the table, with a key or with the mouse: the fan's digits show from a key
// until the next click, and a refusal's reason goes at the next use.
void TableUsed(bool ByKey);
// A choice the wait does not take: when it was a key, why, on the message row (in the lay-away
// and the play).
void Refuse(const TableChoice &Choice, const std::string &Why);

// As at the program's start: no turn, the keyboard not yet used.
void ResetTableAids();
