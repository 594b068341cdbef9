// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Where no libpng is built (wasm32): reads the PNG files the headless backend writes there,
// 8-bit RGB whose image data is in deflate's stored blocks. Any other PNG is not readable here.
#include "png_reader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace support {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const Bytes &b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// The image data of the IDAT chunks, after checking the signature and the header.
bool ImageData(const Bytes &file, int &width, int &height, Bytes &data) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature.begin(), signature.end(), file.begin())) {
        return false;
    }
    bool header = false;
    for (size_t at = 8; at + 12 <= file.size();) {
        const size_t length = BigEndian(file, at);
        if (length > file.size() - at - 12) {
            return false;
        }
        const std::string type(file.begin() + static_cast<long>(at) + 4,
                               file.begin() + static_cast<long>(at) + 8);
        const auto body = file.begin() + static_cast<long>(at) + 8;
        if (type == "IHDR" && length == 13) {
            width = static_cast<int>(BigEndian(file, at + 8));
            height = static_cast<int>(BigEndian(file, at + 12));
            header = body[8] == 8 && body[9] == 2 && body[12] == 0;
        } else if (type == "IDAT") {
            data.insert(data.end(), body, body + static_cast<long>(length));
        } else if (type == "IEND") {
            return header;
        }
        at += length + 12;
    }
    return false;
}

// The bytes of a zlib stream made of stored blocks only.
bool Inflated(const Bytes &z, Bytes &raw) {
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size() || (z[at] & 6) != 0) {
            return false;
        }
        last = z[at] & 1;
        const size_t length = z[at + 1] | z[at + 2] << 8;
        if ((length ^ (z[at + 3] | z[at + 4] << 8)) != 0xFFFF || at + 5 + length > z.size()) {
            return false;
        }
        raw.insert(raw.end(), z.begin() + static_cast<long>(at) + 5,
                   z.begin() + static_cast<long>(at + 5 + length));
        at += 5 + length;
    }
    return true;
}

} // namespace

bool ReadPng(const std::string &path, RgbPicture &picture) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0, height = 0;
    Bytes data, raw;
    if (!ImageData(file, width, height, data) || !Inflated(data, raw) || width <= 0 ||
        height <= 0) {
        return false;
    }
    const size_t rowBytes = 3 * static_cast<size_t>(width);
    if (raw.size() != (rowBytes + 1) * static_cast<size_t>(height)) {
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.rgb.clear();
    for (int y = 0; y < height; ++y) {
        const auto row = raw.begin() + static_cast<long>((rowBytes + 1) * static_cast<size_t>(y));
        if (*row != 0) {
            return false; // only rows without a filter are written
        }
        picture.rgb.insert(picture.rgb.end(), row + 1, row + 1 + static_cast<long>(rowBytes));
    }
    return true;
}

} // namespace support
