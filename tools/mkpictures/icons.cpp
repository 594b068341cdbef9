// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkpictures/sheet.h"

namespace icons {

namespace {

// The corners' radius as a share of the side.
constexpr double CornerShare = 0.125;
// Sample points across a pixel, in each direction, for the edge of the rounded tile.
constexpr int EdgeSamples = 4;

double ToLinear(unsigned char Value) {
    const double c = Value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

unsigned char ToSrgb(double Linear) {
    const double c =
        Linear <= 0.0031308 ? Linear * 12.92 : 1.055 * std::pow(Linear, 1 / 2.4) - 0.055;
    return static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

// A square of linear-light RGB values.
struct Image {
    int Side = 0;
    std::vector<double> Rgb;
};

// A maskable icon's picture lies within the circle of this share of the side round its centre:
// what any mask a launcher cuts it with keeps.
constexpr double SafeShare = 0.8;

// The picture centred on a square of the table colour with the given side (at least the
// picture's larger side).
Image OnSquare(const paint::Pixels &Picture, int Side) {
    Image Square;
    Square.Side = Side;
    Square.Rgb.resize(static_cast<size_t>(Square.Side) * Square.Side * 3);
    const int Left = (Square.Side - Picture.Width) / 2, Top = (Square.Side - Picture.Height) / 2;
    for (int y = 0; y < Square.Side; y++) {
        for (int x = 0; x < Square.Side; x++) {
            const bool Inside =
                x >= Left && x < Left + Picture.Width && y >= Top && y < Top + Picture.Height;
            const int Colour = Inside ? Picture.At(x - Left, y - Top) : paint::Cyan;
            for (int c = 0; c < 3; c++) {
                Square.Rgb[(static_cast<size_t>(y) * Square.Side + x) * 3 + c] =
                    ToLinear(sheet::Palette[Colour][c]);
            }
        }
    }
    return Square;
}

// For every pixel of a row of To pixels, the share of each pixel of a row of From pixels that
// it covers, when both rows span the same length (area averaging, up or down).
std::vector<std::vector<double>> Coverage(int From, int To) {
    std::vector<std::vector<double>> Weights(To, std::vector<double>(From, 0.0));
    const double Step = static_cast<double>(From) / To;
    for (int o = 0; o < To; o++) {
        const double Begin = o * Step, End = Begin + Step;
        for (int i = static_cast<int>(Begin); i < From && i < End; i++) {
            Weights[o][i] = (std::min<double>(End, i + 1) - std::max<double>(Begin, i)) / Step;
        }
    }
    return Weights;
}

Image Resampled(const Image &Source, int Side) {
    const auto Weights = Coverage(Source.Side, Side);
    // Across, then down.
    std::vector<double> Across(static_cast<size_t>(Source.Side) * Side * 3, 0.0);
    for (int y = 0; y < Source.Side; y++) {
        for (int x = 0; x < Side; x++) {
            for (int i = 0; i < Source.Side; i++) {
                if (Weights[x][i] == 0) {
                    continue;
                }
                for (int c = 0; c < 3; c++) {
                    Across[(static_cast<size_t>(y) * Side + x) * 3 + c] +=
                        Weights[x][i] *
                        Source.Rgb[(static_cast<size_t>(y) * Source.Side + i) * 3 + c];
                }
            }
        }
    }
    Image Result{Side, std::vector<double>(static_cast<size_t>(Side) * Side * 3, 0.0)};
    for (int y = 0; y < Side; y++) {
        for (int i = 0; i < Source.Side; i++) {
            if (Weights[y][i] == 0) {
                continue;
            }
            for (int x = 0; x < Side * 3; x++) {
                Result.Rgb[static_cast<size_t>(y) * Side * 3 + x] +=
                    Weights[y][i] * Across[static_cast<size_t>(i) * Side * 3 + x];
            }
        }
    }
    return Result;
}

// How much of the pixel at (x, y) the rounded tile of the given side covers, 0 to 1.
double TileCoverage(int x, int y, int Side) {
    const double Radius = Side * CornerShare;
    int Inside = 0;
    for (int sy = 0; sy < EdgeSamples; sy++) {
        for (int sx = 0; sx < EdgeSamples; sx++) {
            const double u = x + (sx + 0.5) / EdgeSamples, v = y + (sy + 0.5) / EdgeSamples;
            // The distance past the straight edges' inner square, towards the nearest corner.
            const double du = std::max({Radius - u, u - (Side - Radius), 0.0});
            const double dv = std::max({Radius - v, v - (Side - Radius), 0.0});
            Inside += du * du + dv * dv <= Radius * Radius;
        }
    }
    return static_cast<double>(Inside) / (EdgeSamples * EdgeSamples);
}

} // namespace

bool WriteSquareIcon(const paint::Pixels &Picture, int Size, const std::string &Path) {
    const Image Icon = Resampled(OnSquare(Picture, std::max(Picture.Width, Picture.Height)), Size);
    std::vector<unsigned char> Rgba(static_cast<size_t>(Size) * Size * 4);
    for (int y = 0; y < Size; y++) {
        for (int x = 0; x < Size; x++) {
            const size_t Pixel = static_cast<size_t>(y) * Size + x;
            for (int c = 0; c < 3; c++) {
                Rgba[Pixel * 4 + c] = ToSrgb(Icon.Rgb[Pixel * 3 + c]);
            }
            Rgba[Pixel * 4 + 3] =
                static_cast<unsigned char>(std::lround(TileCoverage(x, y, Size) * 255));
        }
    }
    return sheet::WritePngFile(Path, Rgba, Size, Size, true);
}

bool WriteMaskableIcon(const paint::Pixels &Picture, int Size, const std::string &Path) {
    const int Side =
        static_cast<int>(std::ceil(std::hypot(Picture.Width, Picture.Height) / SafeShare));
    const Image Icon = Resampled(OnSquare(Picture, Side), Size);
    std::vector<unsigned char> Rgb(Icon.Rgb.size());
    std::transform(Icon.Rgb.begin(), Icon.Rgb.end(), Rgb.begin(), ToSrgb);
    return sheet::WritePngFile(Path, Rgb, Size, Size, false);
}

} // namespace icons
