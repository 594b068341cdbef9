// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the graphics screen shows, pixel by pixel.
#include <vector>

namespace support {

// The colour of every pixel of the rectangle (bounds included), row by row.
std::vector<unsigned char> Pixels(int Left, int Top, int Right, int Bottom);
std::vector<unsigned char> Screen(); // the whole screen

} // namespace support
