// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Drawing helpers over the platform's screen, for the pictures the painter makes.
#include <functional>
#include <vector>

namespace paint {

enum Colour {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGrey = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15
};

struct Point {
    double x, y;
};

// A picture held as colour indexes, row by row.
struct Pixels {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Colour;
    int At(int x, int y) const {
        return Colour[y * Width + x];
    }
};

void FillRect(int Left, int Top, int Right, int Bottom, int Colour); // bounds included
void Frame(int Left, int Top, int Right, int Bottom, int Colour);
void Line(int x1, int y1, int x2, int y2, int Colour);
void Disc(int x, int y, int xRadius, int yRadius, int Colour);
void Oval(int x, int y, int xRadius, int yRadius, int Fill, int Outline);
// Every pixel whose centre lies inside the polygon.
void FillPolygon(const std::vector<Point> &Corners, int Colour);
void OutlinedPolygon(const std::vector<Point> &Corners, int Fill, int Outline);
void Text(int x, int y, const char *Text, int Colour); // the 8 x 8 font

// A shape in unit coordinates: u across (-1 left .. 1 right), v down (-1 top .. 1 bottom).
using Shape = std::function<bool(double u, double v)>;
// The shape fitted to a Width x Height box at (Left, Top); a pixel is set when at least half
// of its 4 x 4 sample points fall inside. UpsideDown turns the shape over.
void FillShape(const Shape &Inside, int Left, int Top, int Width, int Height, int Colour,
               bool UpsideDown = false);

// A bitmap from rows of text, '#' for a set pixel; Flip turns it by 180 degrees.
void DrawBitmap(const std::vector<const char *> &Rows, int Left, int Top, int Colour,
                bool Flip = false);
int BitmapWidth(const std::vector<const char *> &Rows);

// The screen area, copied out as colour indexes.
Pixels Grab(int Left, int Top, int Width, int Height);
// The area turned by 180 degrees about its own centre onto another place.
void CopyTurned(int Left, int Top, int Width, int Height, int ToLeft, int ToTop);

} // namespace paint
