// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/cards.h"

#include "platform/graphics.h"

namespace cards {

using namespace paint;
using glyphs::Suit;

namespace {

// Paints the card faces, the back and the small labels on the screen at its top-left corner.
// PaintFace lays down a blank card and its corner indexes, then hands the middle to the ace, the
// pips or PaintCourt according to rank. Right and Bottom are the last column and row, 112 and 148,
// so a coordinate v turned to the opposite corner is Right - v or Bottom - v.
constexpr int Right = Width - 1, Bottom = Height - 1;
constexpr int MiddleY = Bottom / 2; // pips below it are turned over
constexpr int PipWidth = 15, PipHeight = 17;

// Pip places of the number cards: columns and rows of the card.
constexpr int L = 35, C = 56, R = 77;
struct Pip {
    int x, y;
};
// Indexed by rank. Places 0 and 1 are empty because there is no rank 0 and the ace has a painter
// of its own.
const std::vector<Pip> PipLayouts[11] = {
    {},
    {},
    {{C, 25}, {C, 123}},
    {{C, 25}, {C, 74}, {C, 123}},
    {{L, 25}, {R, 25}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {C, 74}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {L, 74}, {R, 74}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {C, 49}, {L, 74}, {R, 74}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {C, 49}, {L, 74}, {R, 74}, {C, 99}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {L, 58}, {R, 58}, {C, 74}, {L, 90}, {R, 90}, {L, 123}, {R, 123}},
    {{L, 25}, {R, 25}, {C, 41}, {L, 58}, {R, 58}, {L, 90}, {R, 90}, {C, 107}, {L, 123}, {R, 123}},
};

// Covers the whole card area, so it must come before anything else on a face.
void PaintBlankCard() {
    FillRect(0, 0, Right, Bottom, White);
    Frame(0, 0, Right, Bottom, Black);
}

// Rank over suit, centred in the strip a covered card shows, and again turned in the opposite
// corner.
void PaintIndexes(int Card) {
    const Suit s = glyphs::SuitOf(Card);
    const auto &Rank = glyphs::RankBitmap(glyphs::RankOf(Card));
    const int RankWidth = BitmapWidth(Rank);
    const int RankLeft = StripWidth / 2 - RankWidth / 2;
    const int RankTop = 4;
    const int SuitLeft = StripWidth / 2 - glyphs::IndexSuitWidth / 2;
    const int SuitTop = 17;
    const int Colour = glyphs::SuitColour(s);

    DrawBitmap(Rank, RankLeft, RankTop, Colour);
    glyphs::DrawIndexSuit(s, SuitLeft, SuitTop);
    // The turned copy's left edge is the mirror of the original's right edge. A rank 9 wide covers
    // columns 4 to 12 and comes back at 100 to 108. The 10 is the distance from the first to the
    // last row of a rank.
    DrawBitmap(Rank, Right - (RankLeft + RankWidth - 1), Bottom - (RankTop + 10), Colour, true);
    glyphs::DrawIndexSuit(s, Right - (SuitLeft + glyphs::IndexSuitWidth - 1),
                          Bottom - (SuitTop + glyphs::IndexSuitHeight - 1), true);
}

void PaintPips(int Rank, Suit s) {
    for (const Pip &p : PipLayouts[Rank]) {
        // The middle row, 74, is not below MiddleY, so its pips stay upright.
        glyphs::DrawSuitAt(s, p.x, p.y, PipWidth, PipHeight, p.y > MiddleY);
    }
}

// One large pip; the ace of spades stands in a ring.
void PaintAce(Suit s) {
    if (s == glyphs::Spades) {
        // The smaller white disc leaves a black ring two pixels wide; the spade has to come after
        // both.
        Disc(C, MiddleY, 37, 46, Black);
        Disc(C, MiddleY, 35, 44, White);
        glyphs::DrawSuitAt(s, C, MiddleY, 54, 60);
        return;
    }
    glyphs::DrawSuitAt(s, C, MiddleY, 42, 46);
}

} // namespace

void PaintFace(int Card) {
    const Suit s = glyphs::SuitOf(Card);
    const int Rank = glyphs::RankOf(Card);
    PaintBlankCard();
    PaintIndexes(Card);
    if (Rank == 1) {
        PaintAce(s);
    } else if (Rank <= 10) {
        PaintPips(Rank, s);
    } else {
        PaintCourt(Rank, s);
    }
}

void PaintBack() {
    FillRect(0, 0, Right, Bottom, White);
    Frame(0, 0, Right, Bottom, Black);
    const int Inset = 6;
    FillRect(Inset, Inset, Right - Inset, Bottom - Inset, Blue);
    // A white lattice of diagonals with a light blue dot in every diamond it forms.
    for (int y = Inset + 1; y < Bottom - Inset; y++) {
        for (int x = Inset + 1; x < Right - Inset; x++) {
            // a stays the same along one diagonal direction and b along the other, so each zero
            // draws one set of parallel lines, eight pixels apart along a row.
            const int a = (x - Inset + y - Inset) % 8;
            // The difference goes down to -134, and % would then give a negative remainder. Adding
            // 800, a multiple of 8, avoids that without shifting the pattern: 666 % 8 is 2.
            const int b = (x - Inset - (y - Inset) + 800) % 8;
            if (a == 0 || b == 0) {
                putpixel(x, y, White);
            } else if (a == 4 && b == 4) {
                putpixel(x, y, LightBlue);
            }
        }
    }
    Frame(Inset, Inset, Right - Inset, Bottom - Inset, Blue);
    Frame(Inset + 2, Inset + 2, Right - Inset - 2, Bottom - Inset - 2, White);
}

void PaintLabel(int Card) {
    const Suit s = glyphs::SuitOf(Card);
    const auto &Rank = glyphs::RankBitmap(glyphs::RankOf(Card));
    FillRect(0, 0, LabelWidth - 1, LabelHeight - 1, White);
    Frame(0, 0, LabelWidth - 1, LabelHeight - 1, Black);
    DrawBitmap(Rank, LabelWidth / 2 - BitmapWidth(Rank) / 2, 5, glyphs::SuitColour(s));
    // Twelve columns from 2 to 13 leave two free on either side of the 16.
    glyphs::DrawSuit(s, 2, 20, 12, 13);
}

} // namespace cards
