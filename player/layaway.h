// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's lay-away of two cards to the crib.
void DoLayAwayP();
