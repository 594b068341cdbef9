// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the two text screens share: their frames and their keys.

// A frame of blank cells in one attribute: rows YBox and YBox + BoxHt from column XBox to
// XBox + BoxWidth, and the two-column sides XBox - 1, XBox and XBox + BoxWidth,
// XBox + BoxWidth + 1 from row YBox to YBox + BoxHt (cells 0-based).
void DrawTextFrame(int XBox, int YBox, int BoxWidth, int BoxHt, char attribute);

// The keys the text screens answer, as the console reads them (PgUp and PgDn after their 0).
constexpr int Enter = 13, Esc = 27, PgUp = 73, PgDn = 81;

// A key of a screen's own that a tap in the bottom quarter stands for, and what it does, in the
// words for a tap; no key (0) leaves the bottom quarter as the rest of the page. Where a tap
// elsewhere does not leave the screen (it answers a question), Elsewhere says what it does.
struct BottomTap {
    int Key = 0;
    const char *Does = "";
    const char *Elsewhere = nullptr;
};

// One key read on a text screen: Esc and q leave it as Enter does, so they come as Enter (13).
// A tap or click of the left button stands for a key, acted on once the button is up: one in
// the top quarter pages back (PgUp, 73) where there is a page before; one in the bottom quarter
// is the screen's own key where it has one (Bottom); any other pages on (PgDn, 81) where there
// is a page after, and leaves the screen (Enter) on the last page or a screen of one page.
int GetTextScreenKey(bool PageBefore = false, bool PageAfter = false, BottomTap Bottom = {});
