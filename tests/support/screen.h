// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the graphics screen shows, pixel by pixel.
#include <string>
#include <vector>

namespace support {

// The colour of every pixel of the rectangle (bounds included), row by row.
std::vector<unsigned char> Pixels(int Left, int Top, int Right, int Bottom);
std::vector<unsigned char> Screen(); // the whole screen

// The text a person reads in the 8 x 8 font drawn in Color on the row from (Left, Top) to
// Right, wherever along it the text begins; blanks at either end left out. "?" when the pixels
// of that colour there form no text.
std::string TextShown(int Left, int Top, int Right, int Color);

} // namespace support
