// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "screen.h"

#include "platform/graphics.h"

namespace support {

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

} // namespace support
