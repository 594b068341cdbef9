// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/rowsxored.h"

#include "platform/graphics.h"

#include <algorithm>

namespace rowsxored {

namespace {

constexpr size_t HeaderBytes = 4; // the width and height less one, 16 bits each

} // namespace

std::vector<unsigned char> RowsXored(const std::vector<unsigned char> &File) {
    std::vector<unsigned char> Xored = File;
    for (size_t At = 0; At + HeaderBytes <= File.size();) {
        const int Width = (File[At] | File[At + 1] << 8) + 1;
        const int Height = (File[At + 2] | File[At + 3] << 8) + 1;
        const size_t Row = 4 * ((Width + 7) / 8); // four planes
        const size_t Rows = At + HeaderBytes, End = std::min(Rows + Height * Row, File.size());
        for (size_t i = Rows + Row; i < End; i++) {
            Xored[i] = File[i] ^ File[i - Row];
        }
        At += imagesize(0, 0, Width - 1, Height - 1);
    }
    return Xored;
}

} // namespace rowsxored
