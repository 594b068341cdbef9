// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A contact sheet of every picture of the picture file, for people to look at.
#include <string>
#include <vector>

#include "tools/mkpictures/paint.h"

namespace sheet {

// The standard 16 colours.
constexpr unsigned char Palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Rows of 8-bit RGB (or RGBA with Alpha) pixels as a PNG. False if it could not be written.
bool WritePngFile(const std::string &Path, const std::vector<unsigned char> &Bytes, int Width,
                  int Height, bool Alpha);

// The picture stored at Image in the graphics library's format.
paint::Pixels Decode(const unsigned char *Image);

// Every picture of the file at twice its size on one PNG. False if it could not be written.
bool WriteContactSheet(const std::vector<unsigned char> &File, const std::string &Path);

// The picture at Offset of the file as a PNG of its own size (the title icon for the desktop).
bool WritePicturePng(const std::vector<unsigned char> &File, long Offset, const std::string &Path);

} // namespace sheet
