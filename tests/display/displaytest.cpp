// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "displaytest.h"

#include "core/cycle.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "tests/support/folders.h"
#include "tests/support/program.h"

#include <cstdio>
#include <cstring>

namespace displaytest {

// Sets up the graphics screen and the picture file for display tests, and gives those tests ways
// to compare what is on the screen with the file's bytes. The fixture loads the whole file into
// File and also opens it as infid, from which the program's own loaders read. The offset functions
// find a card's picture in those bytes, and Shows or Difference then checks the pixels.
std::string PicturePath() {
    return (support::RunDir() / "CRDDKCRI.dat").string();
}

std::vector<unsigned char> ReadPictureFile() {
    std::vector<unsigned char> Bytes;
    FILE *f = std::fopen(PicturePath().c_str(), "rb");
    // A file that cannot be opened gives an empty vector, which the length check in SetUp turns
    // into a failure.
    if (f == nullptr) {
        return Bytes;
    }
    unsigned char Buffer[65536];
    for (size_t n; (n = std::fread(Buffer, 1, sizeof Buffer, f)) > 0;) {
        Bytes.insert(Bytes.end(), Buffer, Buffer + n);
    }
    std::fclose(f);
    return Bytes;
}

// The order matters: graphics must be up before the pictures load, and infid is opened after
// InitGlobalVbles. A failed ASSERT leaves at once, so the loaders never run on a null infid.
void TableTest::SetUp() {
    headless::Reset();
    headless::SetTimeLimitMs(10 * 60 * 1000);
    int Driver = DETECT, Mode = 0;
    initgraph(&Driver, &Mode, "");
    ASSERT_EQ(graphresult(), grOk);
    InitGlobalVbles();
    File = ReadPictureFile();
    ASSERT_EQ(static_cast<long>(File.size()), PictureFileLength) << PicturePath();
    infid = OpenDataFile(PicturePath().c_str());
    ASSERT_NE(infid, nullptr);
    GetBackCard();
    GetMenu();
    GetShowTable();
}

void TableTest::TearDown() {
    support::ReleaseProgramResources();
}

std::string Difference(const std::vector<unsigned char> &Shown,
                       const std::vector<unsigned char> &Expected) {
    if (Shown.size() != Expected.size()) {
        return "different sizes";
    }
    int Count = 0;
    size_t First = 0;
    for (size_t i = 0; i < Shown.size(); i++) {
        // Count++ runs only for a differing pixel, so First keeps the earliest index.
        if (Shown[i] != Expected[i] && Count++ == 0) {
            First = i;
        }
    }
    if (Count == 0) {
        return "";
    }
    // Pixels are taken row by row across the full screen: at width 640, index 1290 is (10, 2).
    const int Width = getmaxx() + 1;
    return std::to_string(Count) + " pixels differ, the first at (" +
           std::to_string(First % Width) + ", " + std::to_string(First / Width) +
           "): " + std::to_string(Shown[First]) + " instead of " + std::to_string(Expected[First]);
}

bool Shows(int x, int y, const unsigned char *Picture) {
    // The header holds width and height less one, low byte first: 79, 0 means 80 pixels wide.
    const int Width = (Picture[0] | Picture[1] << 8) + 1;
    const int Height = (Picture[2] | Picture[3] << 8) + 1;
    const unsigned Size = imagesize(x, y, x + Width - 1, y + Height - 1);
    std::vector<unsigned char> Here(Size);
    getimage(x, y, x + Width - 1, y + Height - 1, Here.data());
    return std::memcmp(Here.data(), Picture, Size - 2) == 0; // all but the padding
}

long FaceOffset(int Card) {
    // Cards count from 1, so card 3 starts two lengths past the first.
    return CardFaceOffset + (Card - 1) * CardFaceLength;
}

long StripOffset(int Card) {
    return CardStripOffset + (Card - 1) * CardStripLength;
}

long LabelOffset(int Card) {
    return CardLabelOffset + (Card - 1) * CardLabelLength;
}

int CountNot(int Left, int Top, int Right, int Bottom, int Colour) {
    int Count = 0;
    for (unsigned char c : Pixels(Left, Top, Right, Bottom)) {
        Count += c != Colour;
    }
    return Count;
}

std::string TextScreenContents() {
    std::string Text;
    const texel *Cells = TextScreen();
    for (int i = 0; i < TextColumns * TextRows; i++) {
        // Rows run together without line breaks, and colours are dropped.
        Text += static_cast<char>(Cells[i].character);
    }
    return Text;
}

void SaveArtifact(const std::string &Name) {
    const std::string Path = (support::ArtifactsDir() / Name).string();
    EXPECT_TRUE(headless::SavePng(Path)) << Path;
}

} // namespace displaytest
