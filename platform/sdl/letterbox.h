#pragma once
// Where the 4:3 picture stands in a window of any size: as large as fits, centred, with black
// bars on the other sides.
#include <algorithm>

namespace letterbox {

struct Viewport {
    int x, y, width, height;
};

constexpr Viewport Fit(int width, int height, int pictureWidth, int pictureHeight) {
    if (width <= 0 || height <= 0) {
        return {0, 0, pictureWidth, pictureHeight};
    }
    int w = width, h = height;
    if (static_cast<long long>(width) * pictureHeight >
        static_cast<long long>(height) * pictureWidth) {
        w = static_cast<int>(static_cast<long long>(height) * pictureWidth / pictureHeight);
    } else {
        h = static_cast<int>(static_cast<long long>(width) * pictureHeight / pictureWidth);
    }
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

// The largest whole scale at which the picture fits an area.
constexpr int WholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    return std::max(1, std::min(areaWidth / pictureWidth, areaHeight / pictureHeight));
}

} // namespace letterbox
