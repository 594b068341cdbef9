// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The yardstick for the show count: a plain scorer of the kind anyone writes first, kept apart
// from the game. Cards 1..52: Five[0..3] the hand, Five[4] the starter.
int PlainScore(const int *Five, bool Crib);
