/*
 * Loads a PNG file as RGB pixels through libpng's simplified interface and builds paths for files
 * that tests write.
 */
#include "png_reader.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>

bool ReadPng(const std::string &path, RgbPicture &picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Has to be set before PNG_IMAGE_SIZE, which derives the buffer size from it: 3 bytes per
    // pixel.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr);
    png_image_free(&image);
    return ok;
}

// Falls back to the current folder when the variable is unset.
std::string ArtifactPath(const std::string &name) {
    const char *folder = std::getenv("CRIBBAGE_ARTIFACTS");
    std::filesystem::path dir = folder ? folder : ".";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}
