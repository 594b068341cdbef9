// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The stroked font (font 1): line strokes in font units, y down. Capitals stand from y = -12 to
// y = 9 (the baseline); every glyph lies within y = -16 .. 16.

namespace platform {

struct StrokeGlyph {
    signed char left, right;     // the glyph's extent left and right of its origin
    unsigned short first, count; // its points in StrokePoints
};

constexpr signed char PenUp = -128; // a point with this x lifts the pen
constexpr int StrokeTop = -16;
constexpr int StrokeBottom = 16;

// ' ' .. '~'; other codes are drawn as '?'.
extern const StrokeGlyph StrokeGlyphs[95];
extern const signed char StrokePoints[]; // x, y pairs

} // namespace platform
