// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics.h"

namespace paint {

// Paints rectangles, polygons, sampled shapes, bitmaps and text on the graphics library's current
// screen, which must be open first. Helpers that use the library's drawing colour or fill style
// set them before drawing and leave them changed afterwards. The others go pixel by pixel through
// putpixel and touch just the pixels they set. Grab reads the screen back, and CopyTurned builds
// on it.
void FillRect(int Left, int Top, int Right, int Bottom, int Colour) {
    for (int y = Top; y <= Bottom; y++) {
        for (int x = Left; x <= Right; x++) {
            putpixel(x, y, Colour);
        }
    }
}

void Frame(int Left, int Top, int Right, int Bottom, int Colour) {
    setcolor(Colour);
    rectangle(Left, Top, Right, Bottom);
}

void Line(int x1, int y1, int x2, int y2, int Colour) {
    setcolor(Colour);
    line(x1, y1, x2, y2);
}

void Disc(int x, int y, int xRadius, int yRadius, int Colour) {
    setcolor(Colour);
    // fillellipse draws the rim in the drawing colour and the inside in the fill style, so both
    // are set to get one plain colour.
    setfillstyle(SOLID_FILL, Colour);
    fillellipse(x, y, xRadius, yRadius);
}

void Oval(int x, int y, int xRadius, int yRadius, int Fill, int Outline) {
    setcolor(Outline);
    setfillstyle(SOLID_FILL, Fill);
    fillellipse(x, y, xRadius, yRadius);
}

// Scans row by row, filling between pairs of edge crossings, so areas the outline encloses twice
// stay unfilled. Corners must not be empty; the last one joins back to the first.
void FillPolygon(const std::vector<Point> &Corners, int Colour) {
    double Top = Corners[0].y, Bottom = Corners[0].y;
    for (const Point &p : Corners) {
        Top = std::min(Top, p.y);
        Bottom = std::max(Bottom, p.y);
    }
    for (int y = static_cast<int>(std::floor(Top)); y <= static_cast<int>(std::ceil(Bottom)); y++) {
        const double Centre = y + 0.5;
        std::vector<double> Crossings;
        for (size_t i = 0; i < Corners.size(); i++) {
            const Point &a = Corners[i];
            const Point &b = Corners[(i + 1) % Corners.size()];
            // Counting one end as inclusive makes a corner exactly on the scan line count once
            // where the outline passes through it. Level edges fail the test, so the division
            // below cannot be by zero.
            if ((a.y <= Centre) != (b.y <= Centre)) {
                Crossings.push_back(a.x + (Centre - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(Crossings.begin(), Crossings.end());
        for (size_t i = 0; i + 1 < Crossings.size(); i += 2) {
            // Pixel x has its centre at x + 0.5. Crossings at 2.3 and 5.6 give From = 2 and To =
            // 5, the centres 2.5 to 5.5.
            const int From = static_cast<int>(std::ceil(Crossings[i] - 0.5));
            const int To = static_cast<int>(std::floor(Crossings[i + 1] - 0.5));
            for (int x = From; x <= To; x++) {
                putpixel(x, y, Colour);
            }
        }
    }
}

void OutlinedPolygon(const std::vector<Point> &Corners, int Fill, int Outline) {
    // The fill goes first so that the outline stays on top. Outline corners lose their fractions,
    // so 10.9 becomes 10.
    FillPolygon(Corners, Fill);
    for (size_t i = 0; i < Corners.size(); i++) {
        const Point &a = Corners[i];
        const Point &b = Corners[(i + 1) % Corners.size()];
        Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
             static_cast<int>(b.y), Outline);
    }
}

void Text(int x, int y, const char *String, int Colour) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(Colour);
    outtextxy(x, y, String);
}

void FillShape(const Shape &Inside, int Left, int Top, int Width, int Height, int Colour,
               bool UpsideDown) {
    for (int py = 0; py < Height; py++) {
        for (int px = 0; px < Width; px++) {
            int Hits = 0;
            for (int sy = 0; sy < 4; sy++) {
                for (int sx = 0; sx < 4; sx++) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, which keeps them
                    // symmetrical about the box's centre: for Width 9 the outermost are at about
                    // -0.972 and 0.972.
                    const double u = (px + (sx + 0.5) / 4) / Width * 2 - 1;
                    const double v = (py + (sy + 0.5) / 4) / Height * 2 - 1;
                    // Negating v alone mirrors top and bottom; left and right stay as they are.
                    Hits += Inside(u, UpsideDown ? -v : v) ? 1 : 0;
                }
            }
            if (Hits >= 8) {
                putpixel(Left + px, Top + py, Colour);
            }
        }
    }
}

int BitmapWidth(const std::vector<const char *> &Rows) {
    size_t Width = 0;
    for (const char *Row : Rows) {
        Width = std::max(Width, std::strlen(Row));
    }
    return static_cast<int>(Width);
}

void DrawBitmap(const std::vector<const char *> &Rows, int Left, int Top, int Colour, bool Flip) {
    const int Width = BitmapWidth(Rows);
    const int Height = static_cast<int>(Rows.size());
    for (int y = 0; y < Height; y++) {
        for (int x = 0; Rows[y][x] != '\0'; x++) {
            if (Rows[y][x] == '#') {
                // Flipping stays within the same box, measured by the longest row: with Left = 10
                // and Width = 9, column 0 lands on 18.
                putpixel(Flip ? Left + Width - 1 - x : Left + x,
                         Flip ? Top + Height - 1 - y : Top + y, Colour);
            }
        }
    }
}

Pixels Grab(int Left, int Top, int Width, int Height) {
    Pixels p;
    p.Width = Width;
    p.Height = Height;
    p.Colour.resize(static_cast<size_t>(Width) * Height);
    for (int y = 0; y < Height; y++) {
        for (int x = 0; x < Width; x++) {
            p.Colour[y * Width + x] = static_cast<unsigned char>(getpixel(Left + x, Top + y));
        }
    }
    return p;
}

void CopyTurned(int Left, int Top, int Width, int Height, int ToLeft, int ToTop) {
    // The whole area is read before anything is written, so the two places may overlap.
    const Pixels Source = Grab(Left, Top, Width, Height);
    for (int y = 0; y < Height; y++) {
        for (int x = 0; x < Width; x++) {
            putpixel(ToLeft + Width - 1 - x, ToTop + Height - 1 - y, Source.At(x, y));
        }
    }
}

} // namespace paint
