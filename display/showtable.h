// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The show table overlay.
void DoShow();
void DisplayShowTable(int x, int y);
void ShowValuesTable(int WhichPlayer);
