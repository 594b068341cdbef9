// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The top-ten winners: the file "TopTenC.dat", its two text screens and the initials editor.
#include <cstdint>

struct TopTenType {
    char Initials[4]; // three characters and a zero byte
    int16_t GamesWon; // little-endian in the file
};
static_assert(sizeof(TopTenType) == 6);

extern TopTenType TopTen[10];

constexpr char WhiteOnBlack = 0x07, WhiteOnBlue = 0x17, WhiteOnRed = 0x47;

void DetermineIfInTopTen();
void ShowTopTen();
void DisplayTopTen();
void GetInitials(char *Initials);
void DisplayTextModeChar(int x, int y, char character, char attribute);
