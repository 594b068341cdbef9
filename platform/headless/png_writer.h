// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Writes width x height 8-bit RGB pixels, row by row, as a PNG file; false if it could not.
#include <string>

namespace headless {

bool WriteRgbPng(const std::string &path, const unsigned char *rgb, int width, int height);

}
