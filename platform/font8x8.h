// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The 8 x 8 bitmap font of the graphics screen and of the text cells.

namespace platform {

// Eight rows from the top, the leftmost pixel in bit 7. Printable ASCII has its own glyph;
// every other code shows an empty box.
const unsigned char *Glyph8x8(unsigned char character);

} // namespace platform
