// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The picture file "CRDDKCRI.dat" and every card drawing.
#include "platform/files.h"

extern DataFile *infid; // the picture file, open for the whole run

// Pictures in the graphics library's image format, in blocks from std::malloc that are released
// with std::free (TempBuf too, whoever holds it).
extern unsigned char *BackCardBuf, *MenuBuf, *ShowBuf; // resident for the run
extern unsigned char *TPIconBuf, *CribBoardBuf;        // read at each drawing
extern unsigned char *TempBuf; // the one save-under area (menu or show table)

// Where each picture lies in the file.
constexpr long CardFaceOffset = 0, CardFaceLength = 8946; // code c at (c - 1) * 8946
constexpr long BackCardOffset = 465192;
constexpr long CardStripOffset = 474138, CardStripLength = 1198;
constexpr long CardLabelOffset = 536434, CardLabelLength = 310;
constexpr long TPIconOffset = 552554, TPIconLength = 45030;
constexpr long CribBoardOffset = 597584, CribBoardLength = 24326;
constexpr long ShowTableOffset = 621910, ShowTableLength = 65126;
constexpr long MenuOffset = 687036, MenuLength = 4542;
constexpr long PictureFileLength = 691578;

// "Not enough memory to allocate buffer", a key, exit status 1.
[[noreturn]] void MemoryFailure();

void GetBackCard();
void GetShowTable();
void GetMenu();
void GetTPIcon();
void GetCribBoard();
void DisplayCard(int X, int Y, int WhichComp); // 1..52, or 53 for the back
void DisplayCardStrip(int X, int Y, int WhichComp);
void DisplayCardLabel(int X, int Y, int WhichComp);
void ShowBackCard(int x, int y);
void ShowCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards);
void ShowPortionOfCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards,
                        int StartPosn);
