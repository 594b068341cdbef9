// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Reads back PNG pictures: the headless backend's and screenshots of a real window.
#include <cstdint>
#include <string>
#include <vector>

namespace support {

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // 3 bytes a pixel, row by row

    std::uint32_t At(int x, int y) const {
        const std::uint8_t *p = rgb.data() + 3 * (y * width + x);
        return static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
    }
};

// False when the file is not a readable PNG.
bool ReadPng(const std::string &path, RgbPicture &picture);

} // namespace support
