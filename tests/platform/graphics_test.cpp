// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "tests/support/folders.h"
#include "tests/support/png_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the drawing calls by their effect: each test draws on a fresh 640 by 480 screen and then
// reads colours back with getpixel, with getimage or from a saved PNG. The fixture resets the
// headless backend before initgraph, so no test depends on what another one left behind. The
// GraphicsStart tests do without the fixture, because starting graphics is what they examine.
// Snapshot and LitBox scan the whole screen where single probes would not be enough. Most expected
// values are exact; those for the stroked font allow some room.
class Graphics : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        // A fatal failure in SetUp makes googletest skip the test body, so no test draws on a
        // screen that did not start.
        ASSERT_EQ(graphresult(), grOk);
    }
};

// The colours of the whole screen, to see that something changed nothing.
std::vector<int> Snapshot() {
    std::vector<int> pixels;
    // getmaxx() and getmaxy() are the last valid coordinates, not the size, hence the <=. The
    // result runs row by row and has 640 * 480 = 307200 entries.
    for (int y = 0; y <= getmaxy(); ++y) {
        for (int x = 0; x <= getmaxx(); ++x) {
            pixels.push_back(getpixel(x, y));
        }
    }
    return pixels;
}

// A pixel to read back and the colour number it must have.
struct Probe {
    int x, y, color;
};

struct FillCase {
    const char *name;
    std::function<void()> draw; // outlines in colour 7
    int seedX, seedY;
    std::vector<Probe> expected; // after a fill in colour 14 bounded by 7
};

TEST_F(Graphics, FloodFillIsABorderFill) {
    const std::vector<FillCase> cases = {
        {"closed outline keeps the fill in and an inner outline keeps it out",
         [] {
             // (50, 50) lies inside the inner outline and (5, 5) outside the outer one, so both
             // must stay 0 while the ring between them turns 14.
             rectangle(10, 10, 100, 100);
             rectangle(40, 40, 60, 60);
         },
         20,
         20,
         {{20, 20, 14}, {99, 99, 14}, {50, 50, 0}, {5, 5, 0}, {10, 10, 7}, {40, 50, 7}}},
        {"other colours inside are painted over",
         [] {
             // The colour 9 line passes through the probe (50, 50). Only colour 7 stops the fill,
             // so the line itself must turn 14, as must (50, 80) below it.
             rectangle(10, 10, 100, 100);
             setcolor(9);
             line(20, 50, 90, 50);
         },
         20,
         20,
         {{50, 50, 14}, {50, 80, 14}, {105, 50, 0}}},
        {"a one-pixel gap lets the fill out",
         [] {
             // Clearing one pixel of the right edge opens the box. The fill must pass through it
             // to the far corner of the screen and also paint the gap itself.
             rectangle(10, 10, 100, 100);
             putpixel(100, 50, 0);
         },
         20,
         20,
         {{50, 50, 14}, {5, 5, 14}, {639, 479, 14}, {100, 50, 14}, {10, 10, 7}}},
        {"a diagonal line closes a shape (4-connected fill)",
         [] {
             // The diagonal's pixels (n, n) and (n + 1, n + 1) touch only at their corners. A fill
             // that also stepped diagonally would slip between them and reach (50, 30) on the
             // other side.
             line(10, 10, 90, 90);
             line(10, 10, 10, 90);
             line(10, 90, 90, 90);
         },
         12,
         80,
         {{12, 80, 14}, {30, 50, 14}, {50, 30, 0}, {80, 20, 0}}},
        {"a seed on the border colour paints nothing",
         [] { rectangle(10, 10, 100, 100); },
         10,
         50,
         {{50, 50, 0}, {5, 5, 0}, {10, 50, 7}}},
        {"the whole empty screen", [] {}, 320, 240, {{0, 0, 14}, {639, 479, 14}, {320, 0, 14}}},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The screen and the drawing colour are set again for each case, since an earlier fill
        // leaves colour 14 behind and the second case leaves the drawing colour at 9.
        cleardevice();
        setcolor(7);
        c.draw();
        setfillstyle(SOLID_FILL, 14);
        floodfill(c.seedX, c.seedY, 7);
        for (const Probe &p : c.expected) {
            EXPECT_EQ(getpixel(p.x, p.y), p.color) << "at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(Graphics, FloodFillSeededOnBorderChangesNoPixel) {
    setcolor(7);
    rectangle(10, 10, 100, 100);
    // Taken after the outline is drawn, so that any later difference can only come from the two
    // fills.
    const std::vector<int> before = Snapshot();
    setfillstyle(SOLID_FILL, 14);
    floodfill(10, 10, 7);
    floodfill(-1, 5, 7); // off the screen
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Graphics, ImageSizesOfThePictures) {
    struct Size {
        int width, height;
        unsigned bytes;
    };
    // The sizes follow 6 + 4 * h * ((w + 7) / 8), with whole-number division: four planes of rows
    // padded to whole bytes, plus six bytes for header and padding. For 113 x 149 that is 6 + 4 *
    // 149 * 15 = 8946. Widths 313 and 315 both need 40 bytes a row, so their sizes are equal.
    const Size sizes[] = {{113, 149, 8946},  {16, 149, 1198},   {16, 38, 310},
                          {121, 380, 24326}, {313, 407, 65126}, {315, 407, 65126},
                          {105, 81, 4542},   {336, 268, 45030}, {1, 1, 10}};
    for (const Size &s : sizes) {
        // Both corners belong to the image, so the far one is the near one plus the size minus 1.
        EXPECT_EQ(imagesize(5, 7, 5 + s.width - 1, 7 + s.height - 1), s.bytes)
            << s.width << " x " << s.height;
    }
}

TEST_F(Graphics, ImageBytesFollowTheFormat) {
    // Ten pixels in one row: colours 1, 2, 0 ..., 15 at the tenth.
    putpixel(100, 20, 1);
    putpixel(101, 20, 2);
    putpixel(109, 20, 15);
    // The buffer starts as 0xEE so that a byte getimage leaves unwritten shows up in the
    // comparison, the two padding bytes included.
    std::vector<unsigned char> image(imagesize(100, 20, 109, 20), 0xEE);
    // This has to hold before getimage writes into the buffer. Ten pixels take two bytes in each
    // of four planes: 6 + 4 * 2 = 14.
    ASSERT_EQ(image.size(), 14u);
    getimage(100, 20, 109, 20, image.data());
    // The leftmost pixel is the highest bit of its byte: pixel 0 gives 0x80, and pixel 9 is the
    // second bit of the second byte, 0x40. Plane n holds bit n of the colour, so colour 15 appears
    // in all four planes.
    const std::vector<unsigned char> expected = {
        9,    0,    0, 0, // width - 1, height - 1
        0x80, 0x40,       // plane 0: pixels 0 and 9
        0x40, 0x40,       // plane 1: pixels 1 and 9
        0x00, 0x40,       // plane 2: pixel 9
        0x00, 0x40,       // plane 3: pixel 9
        0,    0,          // padding
    };
    EXPECT_EQ(image, expected);

    // A width above 256 makes the high header byte count: 299 is stored as 43 and then 1, since 1
    // * 256 + 43 = 299.
    std::vector<unsigned char> wide(imagesize(0, 0, 299, 1));
    getimage(0, 0, 299, 1, wide.data());
    EXPECT_EQ(wide[0] | wide[1] << 8, 299);
    EXPECT_EQ(wide[2] | wide[3] << 8, 1);
}

TEST_F(Graphics, ImagesRoundTripExactly) {
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Stepping by 7 modulo 16 gives sixteen neighbours in a row sixteen different colours,
            // and each row is shifted by 3, so a picture displaced by a pixel or a row would not
            // match.
            putpixel(200 + x, 100 + y, (x * 7 + y * 3) % 16);
        }
    }
    std::vector<unsigned char> image(imagesize(200, 100, 236, 137));
    getimage(200, 100, 236, 137, image.data());
    cleardevice();
    // The target column 13 is no multiple of 8, unlike the source column 200, so the image is also
    // tried at a different bit position.
    putimage(13, 17, image.data(), COPY_PUT);
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 37; ++x) {
            ASSERT_EQ(getpixel(13 + x, 17 + y), (x * 7 + y * 3) % 16) << x << ", " << y;
        }
    }
    EXPECT_EQ(getpixel(12, 17), 0);
    EXPECT_EQ(getpixel(50, 17), 0); // the bits after the width are not drawn
    // Reading the drawn copy back must give the same bytes throughout, which also covers the
    // header and the three unused bits at the end of each 37-pixel row.
    std::vector<unsigned char> again(image.size());
    getimage(13, 17, 49, 54, again.data());
    EXPECT_EQ(again, image);
}

TEST_F(Graphics, PutImageClipsAtTheScreenEdge) {
    setfillstyle(SOLID_FILL, 12);
    // The cleared screen holds no pixel of colour 15, so nothing bounds this fill and the whole
    // screen turns 12.
    floodfill(0, 0, 15);
    std::vector<unsigned char> image(imagesize(0, 0, 19, 19));
    getimage(0, 0, 19, 19, image.data());
    cleardevice();
    // Only the first 10 x 10 pixels of the 20 x 20 image fit here.
    putimage(630, 470, image.data(), COPY_PUT);
    // Image columns and rows 15 to 19 land on 0 to 4, so (4, 4) is the last pixel painted and (5,
    // 5) the first left alone.
    putimage(-15, -15, image.data(), COPY_PUT);
    EXPECT_EQ(getpixel(639, 479), 12);
    EXPECT_EQ(getpixel(630, 470), 12);
    EXPECT_EQ(getpixel(629, 470), 0);
    EXPECT_EQ(getpixel(4, 4), 12);
    EXPECT_EQ(getpixel(5, 5), 0);
}

TEST_F(Graphics, FillEllipseOfRadiusTwoIsASmallDisc) {
    setcolor(9);
    setfillstyle(SOLID_FILL, 14);
    fillellipse(50, 50, 2, 2);
    // A map of the disc: '9' is the outline colour, 'E' the fill colour 14 and '.' the background.
    const char *expected[] = {
        ".999.", //
        "9EEE9", //
        "9EEE9", //
        "9EEE9", //
        ".999.",
    };
    // The loops go one pixel beyond the disc on each side, to see that nothing is drawn around it.
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            int color = 0;
            // Keeps dy + 2 and dx + 2 within 0 to 4 before they index the map; pixels further out
            // must be 0.
            if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) {
                const char mark = expected[dy + 2][dx + 2];
                color = mark == '9' ? 9 : mark == 'E' ? 14 : 0;
            }
            EXPECT_EQ(getpixel(50 + dx, 50 + dy), color) << dx << ", " << dy;
        }
    }
}

TEST_F(Graphics, LineAndRectangleUseTheCurrentColour) {
    setcolor(7);
    rectangle(20, 30, 60, 40);
    EXPECT_EQ(getcolor(), 7);
    EXPECT_EQ(getpixel(20, 30), 7);
    EXPECT_EQ(getpixel(60, 40), 7);
    EXPECT_EQ(getpixel(40, 30), 7);
    EXPECT_EQ(getpixel(20, 35), 7);
    EXPECT_EQ(getpixel(40, 35), 0);
    setcolor(3);
    line(0, 100, 639, 100);
    EXPECT_EQ(getpixel(0, 100), 3);
    EXPECT_EQ(getpixel(639, 100), 3);
    line(-50, 200, 700, 200); // clipped, not wrapped
    // If the line wrapped, its pixels from x 640 on would continue at the start of row 201.
    EXPECT_EQ(getpixel(0, 201), 0);
    EXPECT_EQ(getpixel(639, 200), 3);
}

// The box of lit pixels of colour c.
struct Box {
    // The edges start inside out, so the first lit pixel sets all four. If none is lit, right and
    // bottom stay at -1.
    int left = 10000, top = 10000, right = -1, bottom = -1;
};
Box LitBox(int c) {
    Box b;
    for (int y = 0; y <= getmaxy(); ++y) {
        for (int x = 0; x <= getmaxx(); ++x) {
            if (getpixel(x, y) == c) {
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                     std::max(b.bottom, y)};
            }
        }
    }
    return b;
}

TEST_F(Graphics, BitmapTextStandsLeftTopAtThePoint) {
    setcolor(12);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(100, 50, "HE");
    const Box box = LitBox(12);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
    // Two characters of 8 x 8 cover x 100 to 115 and y 50 to 57. These are upper limits because a
    // glyph may leave its last columns or rows blank.
    EXPECT_LE(box.right, 115);
    EXPECT_LE(box.bottom, 57);
    EXPECT_EQ(textwidth("    COUNT 0     "), 128);
    EXPECT_EQ(textheight("X"), 8);
}

TEST_F(Graphics, StrokedTitleIsAboutFortyFivePixelsTall) {
    setcolor(12);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 8);
    outtextxy(140, 303, "CRIBBAGE");
    const Box box = LitBox(12);
    EXPECT_GE(box.top, 303);
    EXPECT_GE(box.left, 140);
    // Both edges are lit rows, hence the + 1. Heights from 42 to 48 pass.
    EXPECT_NEAR(box.bottom - box.top + 1, 45, 3);
    EXPECT_LT(box.right, 600);
    EXPECT_GT(box.right - box.left, 300);
    EXPECT_NEAR(textwidth("CRIBBAGE"), box.right - box.left, 12);
    EXPECT_GE(textheight("CRIBBAGE"), box.bottom - box.top);
}

TEST(BitmapFont, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<std::vector<unsigned char>> seen;
    for (int c = ' '; c <= '~'; ++c) {
        const unsigned char *g = platform::Glyph8x8(static_cast<unsigned char>(c));
        std::vector<unsigned char> rows(g, g + 8);
        const bool blank = std::all_of(rows.begin(), rows.end(), [](int r) { return r == 0; });
        EXPECT_EQ(blank, c == ' ') << "character " << static_cast<char>(c);
        // insert reports false when an earlier character already had the same eight rows.
        EXPECT_TRUE(seen.insert(rows).second)
            << "glyph of " << static_cast<char>(c) << " repeats another";
    }
    // Code 200 lies outside the printable range and must look like none of those glyphs, the blank
    // space included.
    EXPECT_FALSE(seen.count(
        std::vector<unsigned char>(platform::Glyph8x8(200), platform::Glyph8x8(200) + 8)));
}

TEST_F(Graphics, SetGraphModeRestoresDefaultsAndClears) {
    // Colour, fill and text style are moved off their defaults and a pixel is lit, so that the
    // checks after setgraphmode can see each of them reset.
    setcolor(4);
    setfillstyle(SOLID_FILL, 2);
    setbkcolor(3);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 8);
    putpixel(5, 5, 9);
    restorecrtmode();
    EXPECT_FALSE(headless::InGraphicsMode());
    EXPECT_EQ(getcolor(), 4); // kept for the return to graphics
    setgraphmode(getgraphmode());
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_TRUE(headless::InGraphicsMode());
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getpixel(5, 5), 0);
    EXPECT_EQ(textheight("A"), 8);
    setcolor(7);
    // No setfillstyle comes before this fill, so the 15 found below can only come from the
    // restored default.
    rectangle(0, 0, 20, 20);
    floodfill(5, 5, 7);
    EXPECT_EQ(getpixel(5, 5), 15); // fill back to solid white
}

TEST_F(Graphics, BackgroundColourShowsForColourZeroInThePicture) {
    setbkcolor(3);
    putpixel(10, 10, 4);
    // The background colour changes only how 0 is shown: getpixel still answers 0, while the saved
    // picture has 0x00AAAA there.
    EXPECT_EQ(getpixel(0, 0), 0);
    const std::string path = (support::ArtifactsDir() / "platform_background.png").string();
    ASSERT_TRUE(headless::SavePng(path));
    support::RgbPicture picture;
    ASSERT_TRUE(support::ReadPng(path, picture));
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    EXPECT_EQ(picture.At(0, 0), 0x00AAAAu);
    EXPECT_EQ(picture.At(10, 10), 0xAA0000u);

    EXPECT_FALSE(headless::SavePng("/no/such/folder/picture.png"));
    setbkcolor(0);
    ASSERT_TRUE(headless::SavePng(path));
    ASSERT_TRUE(support::ReadPng(path, picture));
    EXPECT_EQ(picture.At(0, 0), 0x000000u);
}

TEST(GraphicsStart, FailsCleanlyWithoutADisplay) {
    headless::Reset();
    headless::SetDisplayAvailable(false);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    // Kept in a variable because the next call to graphresult() already gives grOk.
    const int result = graphresult();
    EXPECT_NE(result, grOk);
    EXPECT_EQ(graphresult(), grOk); // reading resets it
    EXPECT_NE(std::string(grapherrormsg(result)).find("no display"), std::string::npos);
    EXPECT_FALSE(headless::InGraphicsMode());
    // Without a started screen, switching the mode has to fail as well and report an error of its
    // own.
    setgraphmode(2);
    EXPECT_NE(graphresult(), grOk);
    EXPECT_FALSE(headless::InGraphicsMode());
}

TEST(GraphicsStart, DetectReportsTheVgaMode) {
    headless::Reset();
    // Starting mode at -1 lets the comparison with getgraphmode() check what initgraph stored.
    int driver = DETECT, mode = -1;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(mode, getgraphmode());
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_TRUE(headless::InGraphicsMode());
    closegraph();
    EXPECT_FALSE(headless::InGraphicsMode());
}

} // namespace
