// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The jack, queen and king: a framed, double-headed figure. The upper half is drawn, then
// copied turned over into the lower half.
#include "tools/mkpictures/cards.h"

#include "platform/graphics.h"

namespace cards {

using namespace paint;
using glyphs::Suit;

namespace {

// The frame of the figure and its centre line.
constexpr int FrameLeft = 18, FrameTop = 12, FrameRight = 94, FrameBottom = 136;
// Row 74, with 62 rows of the frame above it (12 to 73) and 62 below (75 to 136), so the turned
// half fits exactly.
constexpr int CentreY = (FrameTop + FrameBottom) / 2;
constexpr int X = (FrameLeft + FrameRight) / 2; // the figure's axis

struct Dress {
    int Robe, Trim; // the suit's colour and its counterpart
};

// Hearts and diamonds or not is decided by the suit's drawing colour: red suits get a red robe
// with blue trim, the others a blue robe with red trim.
Dress DressFor(Suit s) {
    return glyphs::SuitColour(s) == Red ? Dress{Red, Blue} : Dress{Blue, Red};
}

// Shared by all three figures, and painted before the face so that head and neck lie on top of it.
void PaintRobe(const Dress &d) {
    // Sleeves, then the body over them.
    for (int Side : {-1, 1}) {
        // Side mirrors one list of points about the axis. The factors are written as doubles
        // because Side is not a constant, and braces do not allow an int computed at run time to
        // be narrowed into a double.
        OutlinedPolygon({{X + Side * 15.0, 54},
                         {X + Side * 27.0, 60},
                         {X + Side * 30.0, 67},
                         {X + Side * 24.0, 68},
                         {X + Side * 18.0, 64}},
                        d.Trim, Black);
    }
    // The body ends on the centre row, where it meets its turned copy with no gap.
    OutlinedPolygon({{X - 21, CentreY},
                     {X - 21, 60},
                     {X - 14, 53},
                     {X + 14, 53},
                     {X + 21, 60},
                     {X + 21, CentreY}},
                    d.Robe, Black);
    // Yellow bands down the front and a hem of ermine dots.
    OutlinedPolygon({{X - 4, 62}, {X + 4, 62}, {X + 4, CentreY}, {X - 4, CentreY}}, Yellow, Black);
    for (int Side : {-1, 1}) {
        // Together with the next line this gives a band two pixels wide on each side.
        Line(X + Side * 12, 58, X + Side * 12, CentreY, Yellow);
        Line(X + Side * 13, 58, X + Side * 13, CentreY, Yellow);
    }
    for (int x = X - 19; x <= X + 19; x += 4) {
        // Leaves out the dots that would land on the yellow panel and its outline, X - 4 to X + 4.
        if (x < X - 5 || x > X + 5) {
            putpixel(x, CentreY - 3, White);
        }
    }
    // The collar.
    OutlinedPolygon({{X - 11, 53}, {X, 63}, {X + 11, 53}}, d.Trim, Black);
    // Starts just under the collar's point at row 63 and puts dots at 65, 68 and 71.
    for (int y = 65; y < CentreY; y += 3) {
        putpixel(X, y, d.Trim);
    }
}

// Top is the highest row of the face, not a card. The card painter declared in cards.h has the
// same name and parameter type; calls inside this unnamed namespace find this one first, but a
// call from PaintCourt would be ambiguous.
void PaintFace(int Top) {
    // The neck comes before the oval, which reaches down to Top + 22 and covers the neck's upper
    // rows to form the chin.
    FillRect(X - 3, Top + 20, X + 3, Top + 27, White);
    Line(X - 4, Top + 20, X - 4, Top + 27, Black);
    Line(X + 4, Top + 20, X + 4, Top + 27, Black);
    Oval(X, Top + 11, 8, 11, White, Black);
    // Brows, eyes, nose and mouth.
    Line(X - 5, Top + 7, X - 2, Top + 7, Black);
    Line(X + 2, Top + 7, X + 5, Top + 7, Black);
    FillRect(X - 4, Top + 9, X - 3, Top + 10, Blue);
    FillRect(X + 3, Top + 9, X + 4, Top + 10, Blue);
    Line(X, Top + 10, X, Top + 14, Black);
    Line(X - 1, Top + 14, X, Top + 14, Black);
    Line(X - 3, Top + 17, X + 3, Top + 17, Red);
}

// Each figure calls this last, so no hair, robe or weapon covers the mark. Only the upper one is
// drawn; the copy supplies the other.
void PaintSuitMark(Suit s) {
    glyphs::DrawIndexSuit(s, FrameLeft + 4, FrameTop + 4);
}

// Works from back to front: robe, side hair, face, beard, crown, then the sceptre and the hand
// that holds it. A part moved earlier would be painted over by those that follow.
void PaintKing(Suit s) {
    const Dress d = DressFor(s);
    const int Head = 24; // top of the face
    PaintRobe(d);
    // Hair and beard around the face.
    OutlinedPolygon({{X - 10, Head + 4}, {X - 12, Head + 20}, {X - 6, Head + 18}}, Brown, Black);
    OutlinedPolygon({{X + 10, Head + 4}, {X + 12, Head + 20}, {X + 6, Head + 18}}, Brown, Black);
    // Covers the inner edges of the hair, which reach in to X - 6 and X + 6.
    PaintFace(Head);
    // The beard's upper edge dips to Head + 19 in the middle, so the mouth PaintFace drew at Head
    // + 17 stays visible.
    OutlinedPolygon({{X - 8, Head + 13},
                     {X - 7, Head + 22},
                     {X, Head + 29},
                     {X + 7, Head + 22},
                     {X + 8, Head + 13},
                     {X + 4, Head + 19},
                     {X - 4, Head + 19}},
                    Brown, Black);
    Line(X - 3, Head + 16, X + 3, Head + 16, Brown); // moustache
    // A second red row under the one from PaintFace makes the mouth thicker than the jack's.
    Line(X - 2, Head + 18, X + 2, Head + 18, Red);
    // The crown.
    OutlinedPolygon({{X - 10, Head + 2},
                     {X - 11, FrameTop + 3},
                     {X - 5, Head - 3},
                     {X, FrameTop + 1},
                     {X + 5, Head - 3},
                     {X + 11, FrameTop + 3},
                     {X + 10, Head + 2}},
                    Yellow, Black);
    // Set along the crown's band at row 23; its highest point is at row 13, just inside the frame
    // line at 12.
    for (int Jewel : {-6, 0, 6}) {
        Disc(X + Jewel, Head - 1, 1, 1, d.Trim);
    }
    // The sceptre in the left hand.
    Line(X - 32, CentreY - 2, X - 24, FrameTop + 18, Black);
    // A second line one column over makes the shaft two pixels thick; the knob and the hand then
    // cover parts of it.
    Line(X - 31, CentreY - 2, X - 23, FrameTop + 18, Black);
    Oval(X - 23, FrameTop + 16, 3, 3, Yellow, Black);
    Oval(X - 30, 66, 3, 3, White, Black); // the hand
    PaintSuitMark(s);
}

void PaintQueen(Suit s) {
    const Dress d = DressFor(s);
    const int Head = 24;
    // Long hair falls behind the shoulders.
    OutlinedPolygon({{X - 9, Head - 2},
                     {X - 15, Head + 12},
                     {X - 16, Head + 33},
                     {X + 16, Head + 33},
                     {X + 15, Head + 12},
                     {X + 9, Head - 2}},
                    Yellow, Black);
    // Painted after the hair, which reaches down to row 57, so that the shoulders starting at row
    // 53 lie in front of it.
    PaintRobe(d);
    // Painted over the hair, which is one solid shape across the whole head and would otherwise
    // hide the face.
    PaintFace(Head);
    FillRect(X - 2, Head + 17, X + 2, Head + 17, Red);
    // A necklace of pearls over the collar.
    for (int i = -8; i <= 8; i += 4) {
        Disc(X + i, 56 + (i < 0 ? -i : i) / 4, 1, 1, White);
    }
    // The tiara.
    OutlinedPolygon({{X - 9, Head + 1},
                     {X - 7, Head - 5},
                     {X - 3, Head - 2},
                     {X, Head - 8},
                     {X + 3, Head - 2},
                     {X + 7, Head - 5},
                     {X + 9, Head + 1}},
                    Yellow, Black);
    Disc(X, Head - 3, 1, 1, d.Trim);
    // A flower held up in the right hand.
    Line(X + 26, CentreY - 3, X + 24, Head + 12, Green);
    Line(X + 27, CentreY - 3, X + 25, Head + 12, Green);
    for (int Petal = 0; Petal < 4; Petal++) {
        // Petals 0 and 1 go three pixels left and right, 2 and 3 three pixels up and down.
        const int dx = Petal == 0 ? -3 : Petal == 1 ? 3 : 0;
        const int dy = Petal == 2 ? -3 : Petal == 3 ? 3 : 0;
        Oval(X + 24 + dx, Head + 9 + dy, 2, 2, d.Trim, Black);
    }
    // Comes after the petals, to cover the place where they meet.
    Disc(X + 24, Head + 9, 1, 1, Yellow);
    Oval(X + 27, 66, 3, 3, White, Black); // the hand
    PaintSuitMark(s);
}

void PaintJack(Suit s) {
    const Dress d = DressFor(s);
    // The jack's face sits two rows lower than the other two, and all his head parts are placed
    // from this value.
    const int Head = 26;
    PaintRobe(d);
    // Short hair under the cap.
    OutlinedPolygon({{X - 9, Head + 2}, {X - 11, Head + 14}, {X - 6, Head + 12}}, Yellow, Black);
    OutlinedPolygon({{X + 9, Head + 2}, {X + 11, Head + 14}, {X + 6, Head + 12}}, Yellow, Black);
    PaintFace(Head);
    Line(X - 3, Head + 15, X + 3, Head + 15, Brown); // moustache
    // The cap with its feather.
    OutlinedPolygon({{X - 12, Head + 3},
                     {X - 9, Head - 6},
                     {X + 9, Head - 6},
                     {X + 14, Head + 1},
                     {X + 10, Head + 3}},
                    d.Trim, Black);
    // Comes after the cap, as a yellow band along its lower edge.
    Line(X - 11, Head + 2, X + 12, Head + 2, Yellow);
    for (int i = 0; i < 14; i++) {
        // The whole-number half makes the feather climb one row for every two columns: i of 0 and
        // 1 share a row, and 13 is six rows higher. Two yellow rows carry a black one as their
        // upper edge.
        putpixel(X + 6 + i, Head - 7 - i / 2, Yellow);
        putpixel(X + 6 + i, Head - 8 - i / 2, Yellow);
        putpixel(X + 6 + i, Head - 9 - i / 2, Black);
    }
    // The halberd on his left.
    Line(X + 30, CentreY - 1, X + 30, FrameTop + 8, Brown);
    Line(X + 31, CentreY - 1, X + 31, FrameTop + 8, Black);
    OutlinedPolygon({{X + 31, FrameTop + 8},
                     {X + 36, FrameTop + 10},
                     {X + 36, FrameTop + 19},
                     {X + 31, FrameTop + 17}},
                    DarkGrey, Black);
    OutlinedPolygon({{X + 30, FrameTop + 3}, {X + 32, FrameTop + 9}, {X + 28, FrameTop + 9}},
                    DarkGrey, Black);
    Oval(X + 29, 66, 3, 3, White, Black); // the hand
    PaintSuitMark(s);
}

} // namespace

// Clears the frame, lets one figure paint the upper half and makes the lower half from it. Any
// rank other than 11 or 12 gives a king, so the caller has to pass court cards only.
void PaintCourt(int Rank, Suit s) {
    FillRect(FrameLeft, FrameTop, FrameRight, FrameBottom, White);
    if (Rank == 11) {
        PaintJack(s);
    } else if (Rank == 12) {
        PaintQueen(s);
    } else {
        PaintKing(s);
    }
    const int HalfWidth = FrameRight - FrameLeft + 1;
    // Counts rows 12 to 73 and leaves out the centre row, so the 62 copied rows land on 75 to 136.
    const int HalfHeight = CentreY - FrameTop;
    // Has to follow the whole figure, as anything painted later would appear in the upper half
    // only. Whatever a figure left below the centre row is overwritten here.
    CopyTurned(FrameLeft, FrameTop, HalfWidth, HalfHeight, FrameLeft, CentreY + 1);
    // The border and the centre line come last, over any edges of the figure that touch them; the
    // copy does not reach row 74, so the line finishes it.
    Frame(FrameLeft, FrameTop, FrameRight, FrameBottom, Black);
    Line(FrameLeft, CentreY, FrameRight, CentreY, Black);
}

} // namespace cards
