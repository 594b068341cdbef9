// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The picture file, its art, and the drawing of cards, hands and the peg board.
#include "displaytest.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace displaytest;

namespace {

struct Region {
    const char *Name;
    long Offset, Length;
    int Count; // pictures one after the other
    int Width, Height;
};

// The rows must stand in file order, because the test below takes the end of each row as the start
// of the next.
const Region Regions[] = {
    {"faces", CardFaceOffset, CardFaceLength, 52, 113, 149},
    {"back", BackCardOffset, CardFaceLength, 1, 113, 149},
    {"strips", CardStripOffset, CardStripLength, 52, 16, 149},
    {"labels", CardLabelOffset, CardLabelLength, 52, 16, 38},
    {"title icon", TPIconOffset, TPIconLength, 1, 336, 268},
    {"crib board", CribBoardOffset, CribBoardLength, 1, 121, 380},
    {"show table", ShowTableOffset, ShowTableLength, 1, 313, 407},
    {"menu", MenuOffset, MenuLength, 1, 105, 81},
};

// Reads a 16-bit number stored low byte first: bytes 0x4F and 0x01 give 79 + 256 = 335, the width
// less one of the title icon. There is no bounds check, so At + 1 must lie inside File.
int Word(const std::vector<unsigned char> &File, long At) {
    return File[At] | File[At + 1] << 8;
}

TEST(PictureFile, RegionsFollowOneAnotherWithTheirHeaders) {
    const std::vector<unsigned char> File = ReadPictureFile();
    // Has to be fatal: with a shorter file the header reads below would index past the end of the
    // vector.
    ASSERT_EQ(static_cast<long>(File.size()), PictureFileLength) << PicturePath();
    long End = 0;
    for (const Region &r : Regions) {
        EXPECT_EQ(r.Offset, End) << r.Name << " begins where the one before ends";
        // Six header bytes, then four bits a pixel with each row padded to whole bytes. A face 113
        // wide takes (113 + 7) / 8 = 15 bytes per plane and row, so 6 + 4 * 15 * 149 = 8946 bytes.
        EXPECT_EQ(r.Length, 6 + 4 * ((r.Width + 7) / 8) * r.Height) << r.Name;
        for (int i = 0; i < r.Count; i++) {
            const long At = r.Offset + i * r.Length;
            EXPECT_EQ(Word(File, At), r.Width - 1) << r.Name << " " << i + 1;
            EXPECT_EQ(Word(File, At + 2), r.Height - 1) << r.Name << " " << i + 1;
        }
        End = r.Offset + r.Count * r.Length;
    }
    EXPECT_EQ(End, PictureFileLength);
}

// The colours each kind of card picture may not use: light grey stops the clearing fills, and
// cyan stops the fill that clears the deck.
TEST_F(TableTest, CardArtAvoidsTheFillBorders) {
    struct Kind {
        const char *Name;
        std::function<void(int Card)> Draw;
        int Width, Height, Last;
        bool CyanAllowed;
    };
    const Kind Kinds[] = {
        {"face", [](int c) { DisplayCard(0, 0, c); }, 113, 149, 53, false},
        {"strip", [](int c) { DisplayCardStrip(0, 0, c); }, 16, 149, 52, false},
        {"label", [](int c) { DisplayCardLabel(0, 0, c); }, 16, 38, 52, true},
    };
    for (const Kind &k : Kinds) {
        for (int Card = 1; Card <= k.Last; Card++) {
            cleardevice();
            k.Draw(Card);
            int Grey = 0, Cyan = 0, Colours = 0, Seen[16] = {0};
            for (unsigned char c : Pixels(0, 0, k.Width - 1, k.Height - 1)) {
                Grey += c == 7;
                Cyan += c == 3;
                // True only for the first pixel of each colour, so Colours ends as the number of
                // different colours. Seen has 16 entries, which limits pixel values to 0 to 15.
                Colours += Seen[c]++ == 0;
            }
            EXPECT_EQ(Grey, 0) << k.Name << " " << Card;
            EXPECT_TRUE(k.CyanAllowed || Cyan == 0) << k.Name << " " << Card;
            EXPECT_GE(Colours, 2) << k.Name << " " << Card << " is not blank";
        }
    }
}

TEST_F(TableTest, StripIsTheLeftEdgeOfItsFace) {
    for (int Card = 1; Card <= 52; Card++) {
        DisplayCard(0, 0, Card);
        DisplayCardStrip(200, 0, Card);
        EXPECT_EQ(Pixels(0, 0, 15, 148), Pixels(200, 0, 215, 148)) << Card;
    }
}

TEST_F(TableTest, FacesDifferAndIndexesTakeTheSuitsColour) {
    std::vector<std::vector<unsigned char>> Faces;
    for (int Card = 1; Card <= 52; Card++) {
        DisplayCard(0, 0, Card);
        Faces.push_back(Pixels(0, 0, 112, 148));
        // The index, inside the strip a covered card shows: diamonds and hearts (codes 1 to 26)
        // red, spades and clubs black.
        int Red = 0, Black = 0;
        // 13 by 27 pixels, 351 in all, of which more than 40 must have the suit's colour and none
        // the other suit colour.
        for (unsigned char c : Pixels(2, 2, 14, 28)) {
            Red += c == 4;
            Black += c == 0;
        }
        EXPECT_GT(Card <= 26 ? Red : Black, 40) << Card;
        EXPECT_EQ(Card <= 26 ? Black : Red, 0) << Card;
        for (int Other = 0; Other + 1 < Card; Other++) {
            EXPECT_NE(Faces[Other], Faces.back()) << Other + 1 << " and " << Card;
        }
    }
}

TEST_F(TableTest, CodeFiftyThreeDrawsTheBack) {
    DisplayCard(10, 10, 53);
    ShowBackCard(200, 10);
    EXPECT_EQ(Pixels(10, 10, 122, 158), Pixels(200, 10, 312, 158));
    EXPECT_TRUE(Shows(10, 10, BackCardBuf));
}

TEST_F(TableTest, PicturesReadAtEachUseAreFreed) {
    DTPIcon(xr + 154, yr + 35);
    EXPECT_EQ(TPIconBuf, nullptr);
    // The buffer is gone after the drawing, so the pixels are compared with the picture's bytes in
    // the test's own copy of the file.
    EXPECT_TRUE(Shows(xr + 154, yr + 35, &File[TPIconOffset]));
    DisplayCribBoard(XCribBoardB, YCribBoardB);
    EXPECT_EQ(CribBoardBuf, nullptr);
    EXPECT_TRUE(Shows(XCribBoardB, YCribBoardB, &File[CribBoardOffset]));
}

// After a card has left the hand, the tail redrawn gives the same screen as the whole smaller
// hand drawn afresh.
TEST_F(TableTest, ShowPortionOfCardsMatchesTheHandDrawnAfresh) {
    struct Case {
        int Before, Removed; // hand size, position taken away
    } Cases[] = {{6, 1}, {6, 3}, {6, 6}, {5, 4}, {5, 5}, {3, 2}, {2, 1}, {2, 2}};
    for (const Case &c : Cases) {
        int Hand[7] = {0, 14, 28, 40, 7, 52, 24};
        DisplayCribbageScreen();
        int Closed[7];
        std::copy(std::begin(Hand), std::end(Hand), Closed);
        int Num = c.Before - 1;
        // Moves the later cards down over the gap. For {6, 3} the hand 14, 28, 40, 7, 52, 24
        // becomes 14, 28, 7, 52, 24 with Num = 5. When the last card is taken the loop does not
        // run, and the old code beyond Num is left in place.
        for (int i = c.Removed; i <= Num; i++) {
            Closed[i] = Closed[i + 1];
        }
        ShowCards(XPlayerB, YPlayerB, Closed, Num);
        const std::vector<unsigned char> Fresh = Screen();

        DisplayCribbageScreen();
        ShowCards(XPlayerB, YPlayerB, Hand, c.Before);
        // For {6, 6} the position is one past the five cards left, so the screens agree only if
        // the old last card is wiped and nothing is drawn in its place.
        ShowPortionOfCards(XPlayerB, YPlayerB, Closed, Num, c.Removed);
        EXPECT_EQ(Difference(Screen(), Fresh), "")
            << c.Before << " cards, position " << c.Removed << " taken";
    }
}

TEST_F(TableTest, LastCardPlayedLeavesTheHandEmpty) {
    DisplayCribbageScreen();
    const std::vector<unsigned char> Empty = Screen();
    for (int Card = 1; Card <= 52; Card++) {
        DisplayCard(XPlayerB, YPlayerB, Card);
        setfillstyle(1, ScreenColor);
        // Fills from the card's top left corner up to light grey. The whole screen is compared
        // afterwards, which catches both a remnant held back by grey in the art and a fill that
        // leaks past its border.
        floodfill(XPlayerB, YPlayerB, 7);
        ASSERT_EQ(Difference(Screen(), Empty), "") << Card;
    }
}

// The holes as the board shows them: start and game holes at 9 below the board's top, then
// six groups of five holes, 10 apart, 20 between groups, down the outer column and back up
// the inner one.
std::vector<int> OuterHoleYs() {
    std::vector<int> y;
    for (int Group = 0; Group < 6; Group++) {
        for (int Hole = 0; Hole < 5; Hole++) {
            y.push_back(28 + 60 * Group + 10 * Hole);
        }
    }
    return y;
}

// dx and dy are the hole's centre measured from the board's top left corner. Posn is the number
// MovePeg takes: 0 for the start hole, 121 for the game hole.
struct Hole {
    int Side, Posn, dx, dy;
};

std::vector<Hole> EveryHole() {
    std::vector<Hole> Holes;
    const std::vector<int> Ys = OuterHoleYs();
    for (int Side : {3, 1}) {
        const int Outer = Side == 3 ? 20 : 100, Inner = Side == 3 ? 38 : 82;
        Holes.push_back({Side, 0, Outer, 9});
        Holes.push_back({Side, 121, Inner, 9});
        for (int i = 0; i < 30; i++) {
            Holes.push_back({Side, i + 1, Outer, Ys[i]});
            // The inner column is numbered upwards, so the heights are read backwards: hole 31 is
            // at 368 beside hole 30, and hole 60 at 28 beside hole 1. Numbers 61 to 120 have no
            // entry.
            Holes.push_back({Side, 31 + i, Inner, Ys[29 - i]});
        }
    }
    return Holes;
}

TEST_F(TableTest, PegsLandOnTheBoardsRedHoles) {
    DisplayCribbageScreen();
    const std::vector<unsigned char> Board = Screen();
    const int PegColour[4] = {0, 14, 0, 9};
    for (const Hole &h : EveryHole()) {
        const int x = XCribBoardB + h.dx, y = YCribBoardB + h.dy;
        // The hole is the disc a peg fills: red across, with a rim that is not.
        EXPECT_EQ(CountNot(x - 1, y - 1, x + 1, y + 1, 4), 0) << h.Side << ":" << h.Posn;
        EXPECT_EQ(CountNot(x - 2, y, x + 2, y, 4), 0) << h.Side << ":" << h.Posn;
        EXPECT_EQ(CountNot(x, y - 2, x, y + 2, 4), 0) << h.Side << ":" << h.Posn;
        // Red out to two pixels and not at three, on all four arms, fixes the centre exactly: a
        // hole off by one pixel would fail on one side.
        for (int d : {-3, 3}) {
            EXPECT_NE(getpixel(x + d, y), 4) << h.Side << ":" << h.Posn;
            EXPECT_NE(getpixel(x, y + d), 4) << h.Side << ":" << h.Posn;
        }

        MovePeg(h.Side, 1, h.Posn);
        EXPECT_EQ(CountNot(x - 1, y - 1, x + 1, y + 1, PegColour[h.Side]), 0)
            << h.Side << ":" << h.Posn;
        // The peg was put in with 1 and is taken out with 2. The board must then be as it was,
        // ready for the next hole, so the check below stops the test at its first failure.
        MovePeg(h.Side, 2, h.Posn);
        ASSERT_EQ(Difference(Screen(), Board), "") << "emptied hole " << h.Side << ":" << h.Posn;
    }
}

TEST_F(TableTest, BoardLabelsAboveTheBoard) {
    DisplayCribbageScreen();
    SaveArtifact("empty_table.png");
    EXPECT_GT(CountNot(XCribBoardB, YCribBoardB - 32, XCribBoardB + 120, YCribBoardB - 25, 3), 0);
    EXPECT_GT(CountNot(XCribBoardB, YCribBoardB - 16, XCribBoardB + 120, YCribBoardB - 9, 3), 0);
}

// A copy of the picture file, changed, in place of the real one.
class DamagedFile : public TableTest {
  protected:
    // Swaps the open data file: the loaders read through the global infid, so it is closed first
    // and reopened on the copy. A failed ASSERT here only returns from Use and does not stop the
    // test that called it.
    void Use(const std::vector<unsigned char> &Bytes) {
        CloseDataFile(infid);
        Path = ::testing::TempDir() + "damaged_CRDDKCRI.dat";
        FILE *f = std::fopen(Path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(Bytes.data(), 1, Bytes.size(), f);
        std::fclose(f);
        infid = OpenDataFile(Path.c_str());
        ASSERT_NE(infid, nullptr);
    }
    void TearDown() override {
        TableTest::TearDown();
        std::remove(Path.c_str());
    }
    std::string Path;
};

TEST_F(DamagedFile, IsReportedWithStatusOne) {
    struct Case {
        const char *Name;
        std::function<void(std::vector<unsigned char> &)> Damage;
        std::function<void()> Read;
    };
    // Headers hold sizes less one, so 14 in a strip makes it 15 wide instead of 16, and 0x7F with
    // 0x02 makes a face 640 wide. The file cut to three faces ends before card 5, which is the one
    // drawn.
    const Case Cases[] = {
        {"empty", [](auto &b) { b.clear(); }, GetBackCard},
        {"cut in the menu", [](auto &b) { b.resize(PictureFileLength - 1); }, GetBackCard},
        {"cut in the faces", [](auto &b) { b.resize(20000); }, GetBackCard},
        {"cut before a face", [](auto &b) { b.resize(CardFaceLength * 3); },
         [] { DisplayCard(0, 0, 5); }},
        {"face header too large",
         [](auto &b) { b[FaceOffset(9)] = 0x7F, b[FaceOffset(9) + 1] = 0x02; },
         [] { DisplayCard(0, 0, 9); }},
        {"label header too tall", [](auto &b) { b[LabelOffset(40) + 2] = 200; },
         [] { DisplayCardLabel(0, 0, 40); }},
        {"board header too wide", [](auto &b) { b[CribBoardOffset] = 200; },
         [] { DisplayCribBoard(XCribBoardB, YCribBoardB); }},
        // Pictures smaller than the table needs are found at the start, before anything is
        // drawn without them.
        {"all zeros", [](auto &b) { b.assign(PictureFileLength, 0); }, GetBackCard},
        {"a strip one pixel narrow", [](auto &b) { b[StripOffset(30)] = 14; }, GetBackCard},
        {"a label one row short", [](auto &b) { b[LabelOffset(52) + 2] = 36; }, GetBackCard},
        {"a menu one row short", [](auto &b) { b[MenuOffset + 2] = 79; }, GetBackCard},
        {"an icon smaller than its place", [](auto &b) { b[TPIconOffset + 2] -= 1; }, GetBackCard},
    };
    for (const Case &c : Cases) {
        // The message is searched for on the text screen, so what the case before left there must
        // go or it would count for this one.
        for (int i = 0; i < TextColumns * TextRows; i++) {
            TextScreen()[i].character = ' ';
        }
        std::vector<unsigned char> Bytes = File;
        c.Damage(Bytes);
        Use(Bytes);
        headless::QueueKey(headless::NowMs(), 13);
        // Stays -1 if Read returns normally, so a damaged file accepted without complaint fails
        // the check for status 1.
        int Status = -1;
        try {
            c.Read();
        } catch (const sys::ProgramExit &e) {
            Status = e.status;
        }
        EXPECT_EQ(Status, 1) << c.Name;
        EXPECT_NE(
            TextScreenContents().find("ERROR: picture file CRDDKCRI.dat is damaged or too short"),
            std::string::npos)
            << c.Name;
        // Back to graphics for the next case.
        int Driver = DETECT, Mode = 0;
        initgraph(&Driver, &Mode, "");
    }
}

} // namespace
