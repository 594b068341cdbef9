// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The text console: an 80 x 25 screen of character cells in text mode, and formatted output
// and keys in every mode.

constexpr int BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64;

struct text_info {
    int currmode;     // text mode in force (C80 at start)
    int screenwidth;  // 80
    int screenheight; // 25
    int curx, cury;   // cursor, 1-based
};

// One cell of the text screen: the character, then its attribute (background colour in the
// high four bits, foreground in the low four).
struct texel {
    unsigned char character;
    unsigned char attribute;
};

constexpr int TextColumns = 80;
constexpr int TextRows = 25;

void gettextinfo(text_info *info);
// Switches to a text mode (leaving graphics, as restorecrtmode); the screen is cleared. Every
// mode is shown as 80 x 25 colour cells; an unknown mode keeps the one in force.
void textmode(int mode);
void clrscr();             // every cell a blank on light grey over black (07h), cursor to 1, 1
void gotoxy(int x, int y); // 1-based column and row; a place off the screen is ignored

// printf at the cursor. "\n" goes to the start of the next line, "\r" to the start of the line;
// a line wraps after column 80; the screen scrolls at the bottom. In text mode the characters go
// into the cells and keep the attribute already there; in graphics mode they are drawn on the
// graphics screen (8 x 8 font, white, no background, column c at x = 8 * (c - 1), row r at
// y = 16 * (r - 1), the bottom row not scrolling); before graphics start and after they fail,
// they go to the terminal.
int cprintf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// One key, without echo. An extended key gives 0 and then its scan code (PgUp 73, PgDn 81);
// Enter gives 13. Before graphics start and after they fail it reads the terminal when stdin is
// one, and returns 13 at once when it is not.
int getch();

// A key as getch gives it, or PressedNotKey when a mouse button is pressed first; a press made
// before the call does not count. After PressedNotKey the driver's read tells where it was.
constexpr int PressedNotKey = -1;
int getch_or_press();

// What a tap or click does on the text screen waiting for a key now, in words ("" when no text
// screen waits): a backend used by touch shows it beside the screen (the web page).
void SetTapHint(const char *hint);
const char *TapHint();

// Nonzero when a key is waiting, so that getch returns it at once. Reads no key.
int kbhit();

// The 80 x 25 cells, row by row: cell (x, y), 0-based, is TextScreen()[80 * y + x].
texel *TextScreen();
