// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "screen.h"

#include "platform/font8x8.h"
#include "platform/graphics.h"

namespace support {

namespace {

// Reads the graphics screen back through getpixel, as raw colours or as text. TextShown tries the
// eight possible alignments of the character cells and has CellShown match each cell against the
// font. Ink reduces a pixel to drawn in the asked colour or not, so other colours count as
// background.
bool Ink(int x, int y, int Color) {
    return getpixel(x, y) == Color;
}

// The character whose glyph the cell at (x, y) shows exactly, or 0.
char CellShown(int x, int y, int Color) {
    for (int c = ' '; c <= '~'; c++) {
        const unsigned char *Glyph = platform::Glyph8x8(static_cast<unsigned char>(c));
        bool Same = true;
        for (int Row = 0; Row < 8 && Same; Row++) {
            for (int Column = 0; Column < 8 && Same; Column++) {
                // Bit 0x80 is a glyph's leftmost pixel, 0x01 its rightmost. Pixels must agree both
                // ways, so one stray pixel of the colour rules the character out.
                Same = Ink(x + Column, y + Row, Color) == ((Glyph[Row] & (0x80 >> Column)) != 0);
            }
        }
        if (Same) {
            return static_cast<char>(c);
        }
    }
    return 0;
}

bool Blank(int Left, int Right, int Top, int Color) {
    for (int x = Left; x <= Right; x++) {
        for (int y = Top; y < Top + 8; y++) {
            if (Ink(x, y, Color)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<unsigned char> Pixels(int Left, int Top, int Right, int Bottom) {
    std::vector<unsigned char> p;
    for (int y = Top; y <= Bottom; y++) {
        for (int x = Left; x <= Right; x++) {
            p.push_back(static_cast<unsigned char>(getpixel(x, y)));
        }
    }
    return p;
}

std::vector<unsigned char> Screen() {
    return Pixels(0, 0, getmaxx(), getmaxy());
}

std::string TextShown(int Left, int Top, int Right, int Color) {
    for (int Offset = 0; Offset < 8; Offset++) {
        std::string Text;
        int x = Left + Offset;
        // With Offset 3, columns Left to Left + 2 must hold no ink; with 0 the range is empty and
        // counts as blank.
        bool Read = Blank(Left, x - 1, Top, Color);
        for (; Read && x + 7 <= Right; x += 8) {
            const char c = CellShown(x, Top, Color);
            Read = c != 0;
            Text += c;
        }
        // Fewer than eight columns remain here; ink in them means the alignment is wrong.
        if (Read && Blank(x, Right, Top, Color)) {
            const size_t First = Text.find_first_not_of(' ');
            return First == std::string::npos
                       ? ""
                       : Text.substr(First, Text.find_last_not_of(' ') - First + 1);
        }
    }
    return "?";
}

} // namespace support
