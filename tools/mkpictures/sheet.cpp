// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/sheet.h"

#include <algorithm>
#include <cstdio>
#include <png.h>

#include "display/pictures.h"

namespace sheet {

using paint::Pixels;

namespace {

// Turns pictures stored in the graphics library's format into PNG files. Decode unpacks one into
// colour indexes, and Palette turns those into RGB when the output is built. For the contact
// sheet, LayOut first places every picture in unscaled pixels, and WriteContactSheet applies Scale
// to positions and sizes alike. Both picture writers end in WritePngFile, which owns the open file
// while WritePng drives libpng.
constexpr int Scale = 2;
constexpr int Gap = 8;
constexpr unsigned char Background[3] = {72, 72, 72};

struct Placed {
    Pixels Picture;
    int x, y;
};

// Lays pictures out in rows from left to right.
class Layout {
  public:
    // Rows do not wrap by themselves; the caller ends them with NewRow. Width keeps the widest row
    // including its trailing gap: two pictures 10 wide go to x = 8 and 26 and make Width 44.
    void Add(const Pixels &p) {
        Pictures.push_back({p, x, y});
        x += p.Width + Gap;
        RowHeight = std::max(RowHeight, p.Height);
        Width = std::max(Width, x);
    }
    void NewRow() {
        y += RowHeight + Gap;
        x = Gap;
        RowHeight = 0;
    }
    int TotalWidth() const {
        return Width;
    }
    int TotalHeight() const {
        // Counts the row still being filled, so no closing NewRow is needed.
        return y + RowHeight + Gap;
    }
    const std::vector<Placed> &Items() const {
        return Pictures;
    }

  private:
    std::vector<Placed> Pictures;
    int x = Gap, y = Gap, RowHeight = 0, Width = 0;
};

// Offset must be the start of a picture that lies wholly within File; nothing is checked here.
Pixels At(const std::vector<unsigned char> &File, long Offset) {
    return Decode(File.data() + Offset);
}

Layout LayOut(const std::vector<unsigned char> &File) {
    Layout l;
    for (int Suit = 0; Suit < 4; Suit++) {
        for (int Rank = 0; Rank < 13; Rank++) {
            // Cards count from 0 here: Suit 3 and Rank 4 give index 43, which is card 44 in the
            // numbering from 1 that SuitOf and RankOf use.
            l.Add(At(File, CardFaceOffset + (Suit * 13 + Rank) * CardFaceLength));
        }
        l.NewRow();
    }
    l.Add(At(File, BackCardOffset));
    for (int Card = 0; Card < 52; Card++) {
        l.Add(At(File, CardStripOffset + Card * CardStripLength));
    }
    l.NewRow();
    for (int Card = 0; Card < 52; Card++) {
        l.Add(At(File, CardLabelOffset + Card * CardLabelLength));
    }
    l.NewRow();
    for (long Offset : {TPIconOffset, CribBoardOffset, ShowTableOffset, MenuOffset}) {
        l.Add(At(File, Offset));
    }
    return l;
}

bool WritePng(FILE *Out, const std::vector<unsigned char> &Bytes, int Width, int Height,
              bool Alpha) {
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    // libpng reports an error in any later call by jumping back here with a nonzero value, so this
    // must come before the writing starts. The null test goes first because png_jmpbuf needs a
    // valid Png. Create no object with a destructor below, since the jump would skip it.
    if (Info == nullptr || setjmp(png_jmpbuf(Png)) != 0) {
        png_destroy_write_struct(&Png, &Info);
        return false;
    }
    png_init_io(Png, Out);
    png_set_IHDR(Png, Info, Width, Height, 8, Alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(Png, Info);
    const size_t RowBytes = static_cast<size_t>(Width) * (Alpha ? 4 : 3);
    for (int y = 0; y < Height; y++) {
        // Rows are packed without padding, so Bytes must hold Height times RowBytes.
        png_write_row(Png, &Bytes[y * RowBytes]);
    }
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    return true;
}

} // namespace

bool WritePngFile(const std::string &Path, const std::vector<unsigned char> &Bytes, int Width,
                  int Height, bool Alpha) {
    FILE *Out = std::fopen(Path.c_str(), "wb");
    if (Out == nullptr) {
        return false;
    }
    const bool Written = WritePng(Out, Bytes, Width, Height, Alpha);
    // The file is closed even after a failed write, and a failed close counts as failure because
    // buffered data may be written just then. A partial file is left in place.
    return std::fclose(Out) == 0 && Written;
}

Pixels Decode(const unsigned char *Image) {
    Pixels p;
    p.Width = (Image[0] | Image[1] << 8) + 1;
    p.Height = (Image[2] | Image[3] << 8) + 1;
    p.Colour.resize(static_cast<size_t>(p.Width) * p.Height);
    // Each plane's row is padded to whole bytes: a width of 9 takes 2 bytes per plane and 8 per
    // row.
    const int PlaneBytes = (p.Width + 7) / 8;
    for (int y = 0; y < p.Height; y++) {
        const unsigned char *Row = Image + 4 + y * 4 * PlaneBytes;
        for (int x = 0; x < p.Width; x++) {
            int Colour = 0;
            for (int Plane = 0; Plane < 4; Plane++) {
                // The leftmost pixel is the top bit: x = 10 is mask 0x20 of byte 1. Planes 0 and 2
                // set together give colour 5.
                if (Row[Plane * PlaneBytes + x / 8] & (0x80 >> (x % 8))) {
                    Colour |= 1 << Plane;
                }
            }
            p.Colour[y * p.Width + x] = static_cast<unsigned char>(Colour);
        }
    }
    return p;
}

bool WriteContactSheet(const std::vector<unsigned char> &File, const std::string &Path) {
    const Layout l = LayOut(File);
    const int Width = l.TotalWidth() * Scale, Height = l.TotalHeight() * Scale;
    std::vector<unsigned char> Rgb(static_cast<size_t>(Width) * Height * 3);
    for (size_t i = 0; i < Rgb.size(); i++) {
        Rgb[i] = Background[i % 3];
    }
    for (const Placed &Item : l.Items()) {
        for (int y = 0; y < Item.Picture.Height * Scale; y++) {
            for (int x = 0; x < Item.Picture.Width * Scale; x++) {
                // Dividing by Scale repeats each picture pixel in a 2 x 2 block: x = 2 and 3 both
                // read column 1.
                const unsigned char *Colour = Palette[Item.Picture.At(x / Scale, y / Scale)];
                unsigned char *Out =
                    &Rgb[(static_cast<size_t>(Item.y * Scale + y) * Width + Item.x * Scale + x) *
                         3];
                std::copy(Colour, Colour + 3, Out);
            }
        }
    }

    return WritePngFile(Path, Rgb, Width, Height, false);
}

bool WritePicturePng(const std::vector<unsigned char> &File, long Offset, const std::string &Path) {
    const Pixels Picture = At(File, Offset);
    std::vector<unsigned char> Rgb(Picture.Colour.size() * 3);
    for (size_t i = 0; i < Picture.Colour.size(); i++) {
        // Written at the picture's own size, without Scale or a margin.
        std::copy(Palette[Picture.Colour[i]], Palette[Picture.Colour[i]] + 3, &Rgb[i * 3]);
    }
    return WritePngFile(Path, Rgb, Picture.Width, Picture.Height, false);
}

} // namespace sheet
