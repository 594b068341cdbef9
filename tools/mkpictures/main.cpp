// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// mkpictures: paints every picture of the game on the headless screen and writes the picture
// file "CRDDKCRI.dat", each picture stored as getimage makes it at its place in the file.
//
//   mkpictures OUTPUT [--sheet PNG] [--icon PNG] [--square-icon SIZE PNG]...
//              [--maskable-icon SIZE PNG]... [--rows-xored FILE]
//
// --sheet also writes a contact sheet of every picture at twice its size, --icon the title icon
// as a PNG of its own size, --square-icon the title icon on a square tile of SIZE pixels,
// --maskable-icon the title icon within the safe circle of a full square of SIZE pixels,
// --rows-xored the picture file as the web page gets it (rowsxored.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "tools/mkpictures/cards.h"
#include "tools/mkpictures/icons.h"
#include "tools/mkpictures/rowsxored.h"
#include "tools/mkpictures/sheet.h"
#include "tools/mkpictures/tableart.h"

namespace {

// The card faces fanned out on the title icon.
constexpr int FanCards[] = {44, 5, 18, 37,
                            31}; // five of clubs, diamonds, hearts, jack and five of spades

// Builds the whole picture file in memory. Stored keeps one flag per byte of Bytes, so that
// Complete can tell whether the stored regions together cover the file.
class PictureFile {
  public:
    PictureFile() : Bytes(PictureFileLength), Stored(PictureFileLength, false) {}

    // The screen rectangle of Width x Height at (Left, Top) into its region.
    bool Store(const char *What, long Offset, long Length, int Left, int Top, int Width,
               int Height) {
        const int Right = Left + Width - 1, Bottom = Top + Height - 1;
        // Checked before getimage, which writes as many bytes as imagesize reports: a larger
        // picture would run into the next region or past the end of the buffer, and a smaller one
        // would leave stale bytes in its own.
        if (imagesize(Left, Top, Right, Bottom) != static_cast<unsigned>(Length) ||
            Offset + Length > PictureFileLength) {
            std::fprintf(stderr, "mkpictures: %s does not fit its region of %ld bytes\n", What,
                         Length);
            return false;
        }
        getimage(Left, Top, Right, Bottom, &Bytes[Offset]);
        for (long i = Offset; i < Offset + Length; i++) {
            Stored[i] = true;
        }
        return true;
    }

    // True only when every byte has been stored. Bytes starts out as zeros, so a gap could not be
    // told from picture data by its content.
    bool Complete() const {
        for (bool b : Stored) {
            if (!b) {
                return false;
            }
        }
        return true;
    }

    const std::vector<unsigned char> &Data() const {
        return Bytes;
    }

  private:
    std::vector<unsigned char> Bytes;
    std::vector<bool> Stored;
};

// Every face, strip, label and the back; the faces are kept for the title icon.
bool PaintCards(PictureFile &File, std::vector<paint::Pixels> &Faces) {
    for (int Card = 1; Card <= 52; Card++) {
        cleardevice();
        cards::PaintFace(Card);
        // One painted face serves twice: whole, and as its leftmost 16 columns, the strip, which
        // is why PaintIndexes centres the rank and suit in StripWidth. Regions are in card order
        // from 1, so card 52 lies 51 lengths past the offset.
        if (!File.Store("a card face", CardFaceOffset + (Card - 1) * CardFaceLength, CardFaceLength,
                        0, 0, cards::Width, cards::Height) ||
            !File.Store("a card strip", CardStripOffset + (Card - 1) * CardStripLength,
                        CardStripLength, 0, 0, cards::StripWidth, cards::Height)) {
            return false;
        }
        // Appended in card order, so card n ends up at index n - 1, provided Faces comes in empty.
        // FanFaces relies on that.
        Faces.push_back(paint::Grab(0, 0, cards::Width, cards::Height));
        cleardevice();
        cards::PaintLabel(Card);
        if (!File.Store("a card label", CardLabelOffset + (Card - 1) * CardLabelLength,
                        CardLabelLength, 0, 0, cards::LabelWidth, cards::LabelHeight)) {
            return false;
        }
    }
    cleardevice();
    cards::PaintBack();
    // The back has the size of a face and therefore takes the same length.
    return File.Store("the card back", BackCardOffset, CardFaceLength, 0, 0, cards::Width,
                      cards::Height);
}

std::vector<paint::Pixels> FanFaces(const std::vector<paint::Pixels> &Faces) {
    std::vector<paint::Pixels> Fan;
    for (int Card : FanCards) {
        // Card codes count from 1, 13 to a suit: for 44, (44 - 1) / 13 = 3 is clubs and 43 % 13 +
        // 1 = 5 is the rank.
        Fan.push_back(Faces[Card - 1]);
    }
    return Fan;
}

// Fan must hold the faces for the title icon, so the cards have to be painted before this runs.
bool PaintTable(PictureFile &File, const std::vector<paint::Pixels> &Fan) {
    cleardevice();
    tableart::PaintTitleIcon(0, 0, Fan);
    if (!File.Store("the title icon", TPIconOffset, TPIconLength, 0, 0, tableart::IconWidth,
                    tableart::IconHeight)) {
        return false;
    }
    cleardevice();
    tableart::PaintCribBoard();
    // The board and the show table are painted at their places on the table, so they are read back
    // from the layout's coordinates and not from (0, 0).
    if (!File.Store("the crib board", CribBoardOffset, CribBoardLength, XCribBoardB, YCribBoardB,
                    tableart::BoardWidth, tableart::BoardHeight)) {
        return false;
    }
    cleardevice();
    tableart::PaintShowTable();
    // Store takes a count of pixels, while ShowTableWidth and ShowTableHt are the distance from
    // the first column or row to the last, hence the + 1. The menu below is measured likewise.
    if (!File.Store("the show table", ShowTableOffset, ShowTableLength, XShowTable, YShowTable,
                    ShowTableWidth + 1, ShowTableHt + 1)) {
        return false;
    }
    cleardevice();
    tableart::PaintMenu(0, 0);
    return File.Store("the menu", MenuOffset, MenuLength, 0, 0, MenuWidth + 1, MenuHt + 1);
}

bool WriteFile(const std::vector<unsigned char> &Bytes, const char *Path) {
    FILE *Out = std::fopen(Path, "wb");
    if (Out == nullptr) {
        return false;
    }
    // The data goes out as a single item, so a short write returns 0 and counts as failed.
    const bool Written = std::fwrite(Bytes.data(), Bytes.size(), 1, Out) == 1;
    // fclose stands first so that the file is closed even after a failed write. Its result matters
    // too, since buffered bytes may reach the disk only then.
    return std::fclose(Out) == 0 && Written;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: mkpictures OUTPUT [--sheet PNG] [--icon PNG] [--square-icon SIZE PNG]...\n"
                 "                  [--maskable-icon SIZE PNG]... [--rows-xored FILE]\n");
    return 2;
}

struct SquareIcon {
    int Size;
    const char *Path;
    bool Maskable;
};

// Bounds the memory an icon takes: at 1024 a side, its RGBA pixels alone come to 4 MiB.
constexpr int LargestIcon = 1024;

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        return Usage();
    }
    const char *SheetPath = nullptr, *IconPath = nullptr, *XoredPath = nullptr;
    std::vector<SquareIcon> SquareIcons;
    for (int i = 2; i < argc;) {
        const bool HasValue = i + 1 < argc;
        if (HasValue && std::strcmp(argv[i], "--sheet") == 0) {
            SheetPath = argv[i + 1];
            i += 2;
        } else if (HasValue && std::strcmp(argv[i], "--icon") == 0) {
            IconPath = argv[i + 1];
            i += 2;
        } else if (HasValue && std::strcmp(argv[i], "--rows-xored") == 0) {
            XoredPath = argv[i + 1];
            i += 2;
        } else if (i + 2 < argc && (std::strcmp(argv[i], "--square-icon") == 0 ||
                                    std::strcmp(argv[i], "--maskable-icon") == 0)) {
            const int Size = std::atoi(argv[i + 1]);
            if (Size < 1 || Size > LargestIcon) {
                return Usage();
            }
            SquareIcons.push_back({Size, argv[i + 2], argv[i][2] == 'm'});
            i += 3;
        } else {
            return Usage();
        }
    }
    headless::Reset();
    int Driver = DETECT, Mode = 0;
    initgraph(&Driver, &Mode, "");
    SetTableOrigin();
    SetLayoutValues();

    PictureFile File;
    std::vector<paint::Pixels> Faces;
    if (!PaintCards(File, Faces) || !PaintTable(File, FanFaces(Faces))) {
        return 1;
    }
    if (!File.Complete()) {
        std::fprintf(stderr, "mkpictures: the regions leave a gap in the file\n");
        return 1;
    }
    if (!WriteFile(File.Data(), argv[1])) {
        std::fprintf(stderr, "mkpictures: cannot write %s\n", argv[1]);
        return 1;
    }
    if (XoredPath != nullptr && !WriteFile(rowsxored::RowsXored(File.Data()), XoredPath)) {
        std::fprintf(stderr, "mkpictures: cannot write %s\n", XoredPath);
        return 1;
    }
    if (SheetPath != nullptr && !sheet::WriteContactSheet(File.Data(), SheetPath)) {
        std::fprintf(stderr, "mkpictures: cannot write %s\n", SheetPath);
        return 1;
    }
    if (IconPath != nullptr && !sheet::WritePicturePng(File.Data(), TPIconOffset, IconPath)) {
        std::fprintf(stderr, "mkpictures: cannot write %s\n", IconPath);
        return 1;
    }
    const paint::Pixels TitleIcon = sheet::Decode(File.Data().data() + TPIconOffset);
    for (const SquareIcon &Icon : SquareIcons) {
        const auto Write = Icon.Maskable ? icons::WriteMaskableIcon : icons::WriteSquareIcon;
        if (!Write(TitleIcon, Icon.Size, Icon.Path)) {
            std::fprintf(stderr, "mkpictures: cannot write %s\n", Icon.Path);
            return 1;
        }
    }
    return 0;
}
