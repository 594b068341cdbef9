// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/glyphs.h"

#include <cmath>

namespace glyphs {

using paint::Shape;

namespace {

using Bitmap = std::vector<const char *>;

// Draws the suit symbols and supplies the rank bitmaps. DrawSuit picks an inside-or-outside test
// through SuitShape and hands it to paint::FillShape, which samples it over a box running from -1
// to 1 both ways. Index suits are rows of text for paint::DrawBitmap instead. A Suit value serves
// directly as an index, so IndexSuits and the shape table must keep the enum's order.
const Bitmap Ranks[13] = {
    {"..###..", ".##.##.", "##...##", "##...##", "##...##", "#######", "#######", "##...##",
     "##...##", "##...##", "##...##"},
    {".#####.", "##...##", ".....##", ".....##", "....##.", "...##..", "..##...", ".##....",
     "##.....", "##.....", "#######"},
    {".#####.", "##...##", ".....##", ".....##", "..####.", "..####.", ".....##", ".....##",
     "##...##", "##...##", ".#####."},
    {"....##.", "...###.", "..####.", ".##.##.", "##..##.", "##..##.", "#######", "#######",
     "....##.", "....##.", "....##."},
    {"#######", "##.....", "##.....", "######.", ".....##", ".....##", ".....##", ".....##",
     "##...##", "##...##", ".#####."},
    {"..####.", ".##....", "##.....", "##.....", "######.", "##...##", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {"#######", "#######", ".....##", "....##.", "....##.", "...##..", "...##..", "..##...",
     "..##...", "..##...", "..##..."},
    {".#####.", "##...##", "##...##", "##...##", ".#####.", ".#####.", "##...##", "##...##",
     "##...##", "##...##", ".#####."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", ".######", ".....##", ".....##",
     ".....##", "....##.", ".####.."},
    {".##..####.", "###.##..##", ".##.##..##", ".##.##..##", ".##.##..##", ".##.##..##",
     ".##.##..##", ".##.##..##", ".##.##..##", ".##.##..##", ".##..####."},
    {"..#####", "....##.", "....##.", "....##.", "....##.", "....##.", "....##.", "....##.",
     "##..##.", "##..##.", ".####.."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##.#.##",
     "##.####", "##..##.", ".###.##"},
    {"##...##", "##..##.", "##.##..", "####...", "###....", "###....", "####...", "##.##..",
     "##..##.", "##...##", "##...##"},
};

const Bitmap IndexSuits[4] = {
    {"....#....", "...###...", "..#####..", ".#######.", "#########", ".#######.", "..#####..",
     "...###...", "....#...."},
    {".##...##.", "####.####", "#########", "#########", "#########", ".#######.", "..#####..",
     "...###...", "....#...."},
    {"....#....", "...###...", "..#####..", ".#######.", "#########", "#########", ".##.#.##.",
     "....#....", "...###..."},
    {"...###...", "..#####..", "..#####..", "##.###.##", "#########", "#########", "##..#..##",
     "....#....", "...###..."},
};

// The classic heart curve, point down, scaled to the unit box.
bool InHeart(double u, double v) {
    const double x = 1.14 * u;
    // The curve's y points up, so v is negated: the bottom, v = 1, gives the point at y = -1, and
    // the top, v = -1, gives y = 1.236, about where the lobes end.
    const double y = 0.118 - 1.118 * v;
    const double a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

bool InDiamond(double u, double v) {
    // The exponent below 1 bends the sides slightly inwards: (0.5, 0.5) gives about 1.07 and falls
    // outside.
    return std::pow(std::fabs(u), 0.9) + std::pow(std::fabs(v), 0.9) <= 1;
}

// A stem that flares toward the bottom edge, from v = From down.
bool InStem(double u, double v, double From) {
    if (v < From || v > 1) {
        return false;
    }
    // From must be below 1. Squaring t keeps the upper stem slim: the half-width is 0.07 at From,
    // 0.165 halfway and 0.45 at the bottom.
    const double t = (v - From) / (1 - From);
    return std::fabs(u) <= 0.07 + 0.38 * t * t;
}

bool InSpade(double u, double v) {
    const double Body = 0.55; // the body fills the box down to here
    // The heart is turned over and squeezed into the body: v = -1 maps to its point at 1, v = 0.55
    // to its top at -1.
    if (v <= Body && InHeart(u, 1 - (v + 1) / (Body + 1) * 2)) {
        return true;
    }
    // Starting inside the body lets the stem fill the notch between the lobes, which opens near v
    // = 0.39 at u = 0.
    return InStem(u, v, 0.1);
}

bool InCircle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

bool InClub(double u, double v) {
    // The three leaves all miss the origin, so the small middle circle closes the gap between
    // them.
    return InCircle(u, v, 0, -0.52, 0.43) || InCircle(u, v, -0.52, 0.14, 0.43) ||
           InCircle(u, v, 0.52, 0.14, 0.43) || InCircle(u, v, 0, 0.0, 0.25) || InStem(u, v, 0.05);
}

const Shape &SuitShape(Suit s) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Shape Shapes[4] = {InDiamond, InHeart, InSpade, InClub};
    return Shapes[s];
}

} // namespace

int SuitColour(Suit s) {
    return s == Diamonds || s == Hearts ? paint::Red : paint::Black;
}

const std::vector<const char *> &RankBitmap(int Rank) {
    // Rank must be 1 to 13, as RankOf gives; it is not checked.
    return Ranks[Rank - 1];
}

void DrawSuit(Suit s, int Left, int Top, int Width, int Height, bool UpsideDown) {
    paint::FillShape(SuitShape(s), Left, Top, Width, Height, SuitColour(s), UpsideDown);
}

void DrawSuitAt(Suit s, int x, int y, int Width, int Height, bool UpsideDown) {
    // An odd size centres exactly: width 9 at x = 20 covers 16 to 24. Width 8 covers 16 to 23,
    // half a pixel to the left.
    DrawSuit(s, x - Width / 2, y - Height / 2, Width, Height, UpsideDown);
}

void DrawIndexSuit(Suit s, int Left, int Top, bool Flip) {
    paint::DrawBitmap(IndexSuits[s], Left, Top, SuitColour(s), Flip);
}

} // namespace glyphs
