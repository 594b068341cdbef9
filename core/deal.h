// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Dealing and the starter card.
void DealInitialCards();
void ShowStarterCard();
