// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/headless/png_writer.h"

#include <png.h>

namespace headless {

// Writes the picture through libpng's simplified API, which describes it in a png_image.
bool WriteRgbPng(const std::string &path, const unsigned char *rgb, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The 0 asks for no conversion to 8 bits; a row of 640 pixels takes 1920 bytes.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb, 3 * width, nullptr);
    png_image_free(&image);
    return written;
}

} // namespace headless
