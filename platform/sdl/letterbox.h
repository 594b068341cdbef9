// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Where the picture stands in a window of any size: scaled by the largest whole factor that
// fits (so every picture pixel is a square of the same size), centred, with a black border.
#include <algorithm>

namespace letterbox {

struct Viewport {
    int x, y, width, height;
};

// The largest whole scale at which the picture fits an area.
constexpr int WholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    return std::max(1, std::min(areaWidth / pictureWidth, areaHeight / pictureHeight));
}

constexpr Viewport Fit(int width, int height, int pictureWidth, int pictureHeight) {
    if (width <= 0 || height <= 0) {
        return {0, 0, pictureWidth, pictureHeight};
    }
    const int scale = WholeScale(width, height, pictureWidth, pictureHeight);
    const int w = pictureWidth * scale, h = pictureHeight * scale;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// The picture pixel under the middle of a window pixel, clamped into the picture.
constexpr int ToPicture(int position, int viewportStart, int viewportSize, int pictureSize) {
    const long long p = (2LL * (position - viewportStart) + 1) * pictureSize / (2LL * viewportSize);
    return static_cast<int>(std::clamp<long long>(p, 0, pictureSize - 1));
}

// The window position of the middle of a picture pixel.
constexpr int FromPicture(int pixel, int viewportStart, int viewportSize, int pictureSize) {
    return viewportStart + static_cast<int>((2LL * pixel + 1) * viewportSize / (2LL * pictureSize));
}

} // namespace letterbox
