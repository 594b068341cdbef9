// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Counting the hands in the show, and the winner of a game.
void DisplayScore();
void DeclareAWinner();
bool GameWon(); // a win flag is set: the current game is over
