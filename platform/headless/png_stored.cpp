// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Where no libpng is built (wasm32, which has only the C and C++ libraries): the pictures as
// PNG files whose image data is deflate's stored blocks, uncompressed. Every PNG reader reads
// them; they only take more room.
#include "platform/headless/png_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace headless {
namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t Crc32(const unsigned char *data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

void PutBigEndian(Bytes &out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void PutChunk(Bytes &out, const char *type, const Bytes &data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// The zlib stream of the rows, each behind its filter byte 0, in stored blocks.
Bytes StoredZlib(const unsigned char *rgb, int width, int height) {
    Bytes raw;
    const size_t rowBytes = 3 * static_cast<size_t>(width);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb + y * rowBytes, rgb + (y + 1) * rowBytes);
    }
    Bytes z{0x78, 0x01};
    constexpr size_t MaxBlock = 65535;
    for (size_t at = 0; at < raw.size(); at += MaxBlock) {
        const size_t size = std::min(MaxBlock, raw.size() - at);
        z.push_back(at + size == raw.size() ? 1 : 0); // the last block is marked
        z.push_back(static_cast<unsigned char>(size));
        z.push_back(static_cast<unsigned char>(size >> 8));
        z.push_back(static_cast<unsigned char>(~size));
        z.push_back(static_cast<unsigned char>(~size >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at),
                 raw.begin() + static_cast<long>(at + size));
    }
    std::uint32_t a = 1, b = 0; // Adler-32
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(z, b << 16 | a);
    return z;
}

} // namespace

bool WriteRgbPng(const std::string &path, const unsigned char *rgb, int width, int height) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(rgb, width, height));
    PutChunk(png, "IEND", {});
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}

} // namespace headless
