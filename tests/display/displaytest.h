// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the display tests share: a started table with the picture file open, screen snapshots,
// pictures compared with what the screen shows.
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace displaytest {

std::string PicturePath(); // the picture file in the run folder
std::vector<unsigned char> ReadPictureFile();

// The graphics started, the program defaults set, the picture file open in infid and the three
// resident pictures loaded, as at the start of a run.
class TableTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<unsigned char> File; // the picture file's bytes
};

using support::Pixels;
using support::Screen;

// "" when two screens are the same, else how many pixels differ and where the first one lies.
std::string Difference(const std::vector<unsigned char> &Shown,
                       const std::vector<unsigned char> &Expected);

// True when the screen at (x, y) shows exactly this picture (an image in getimage's format).
bool Shows(int x, int y, const unsigned char *Picture);

// Offsets of one card's pictures in the file.
long FaceOffset(int Card); // 53 is the back
long StripOffset(int Card);
long LabelOffset(int Card);

// Pixels of the rectangle that are not this colour.
int CountNot(int Left, int Top, int Right, int Bottom, int Colour);

// What the 80 x 25 text screen shows, row after row.
std::string TextScreenContents();

// The screen as a PNG in the artifacts folder, for people to look at.
void SaveArtifact(const std::string &Name);

} // namespace displaytest
