// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "tests/support/folders.h"
#include "tests/support/png_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

texel Cell(int x, int y) { // 1-based, as gotoxy
    // The cells lie row after row in one array, so column 5 of row 3 is element 80 * 2 + 5 - 1 =
    // 164.
    return TextScreen()[TextColumns * (y - 1) + x - 1];
}

std::string Row(int y) {
    std::string text;
    for (int x = 1; x <= TextColumns; ++x) {
        text += static_cast<char>(Cell(x, y).character);
    }
    // Trailing blanks are cut off. On a blank row find_last_not_of gives npos, which plus 1 wraps
    // to 0, so the result is an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class Console : public ::testing::Test {
  protected:
    void SetUp() override {
        // The headless state outlives a test, and the tests count time and frames from zero, so
        // each one starts from a reset.
        headless::Reset();
    }
};

TEST_F(Console, StartsInC80WithAClearedScreen) {
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.currmode, C80);
    EXPECT_EQ(info.screenwidth, 80);
    EXPECT_EQ(info.screenheight, 25);
    EXPECT_EQ(info.curx, 1);
    EXPECT_EQ(info.cury, 1);
    for (int i = 0; i < TextColumns * TextRows; ++i) {
        // ASSERT stops at the first wrong cell; EXPECT could report up to 2000 of them.
        ASSERT_EQ(TextScreen()[i].character, ' ');
        ASSERT_EQ(TextScreen()[i].attribute, 0x07);
    }
}

TEST_F(Console, PrintedTextKeepsTheCellsAttributes) {
    for (int x = 0; x < TextColumns; ++x) {
        TextScreen()[TextColumns * 2 + x].attribute = 0x47;
    }
    gotoxy(5, 3);
    // Three letters, two spaces, two digits and a space make 8 characters, so the cursor goes from
    // column 5 to 13. Row drops the last space.
    EXPECT_EQ(cprintf("%s  %d ", "ABC", 12), 8);
    EXPECT_EQ(Row(3), "    ABC  12");
    EXPECT_EQ(Cell(5, 3).attribute, 0x47);
    // Column 13 is the first cell after the text.
    EXPECT_EQ(Cell(13, 3).attribute, 0x47);
    EXPECT_EQ(Cell(5, 4).attribute, 0x07);
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.curx, 13);
    EXPECT_EQ(info.cury, 3);
}

TEST_F(Console, LinesWrapAndTheScreenScrolls) {
    gotoxy(79, 1);
    // Columns 79 and 80 take a and b, and c wraps to column 1 of row 2.
    cprintf("abc");
    EXPECT_EQ(Row(1), std::string(78, ' ') + "ab");
    EXPECT_EQ(Row(2), "c");
    // The cursor stood at column 2, so the newline must also return it to column 1.
    cprintf("\nnext");
    EXPECT_EQ(Row(3), "next");
    gotoxy(1, 25);
    // The newline on the bottom row scrolls the screen: "last" moves to row 24, and "new" leaves
    // the cursor at column 4, where the two ignored gotoxy calls must leave it.
    cprintf("last\nnew");
    EXPECT_EQ(Row(1), "c"); // everything moved up one row
    EXPECT_EQ(Row(24), "last");
    EXPECT_EQ(Row(25), "new");
    gotoxy(0, 5); // outside: ignored
    gotoxy(81, 5);
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.curx, 4);
    EXPECT_EQ(info.cury, 25);
}

TEST_F(Console, ClrscrBlanksEveryCell) {
    // Element 100 is 80 + 20, which is column 21 of row 2.
    TextScreen()[100] = {'X', 0x17};
    gotoxy(10, 10);
    clrscr();
    EXPECT_EQ(Cell(21, 2).character, ' ');
    EXPECT_EQ(Cell(21, 2).attribute, 0x07);
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.curx, 1);
    EXPECT_EQ(info.cury, 1);
}

TEST_F(Console, InGraphicsModeTextIsDrawnInWhiteAtTheRowsPlace) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    gotoxy(3, 3);
    cprintf("I");
    // In graphics mode the text becomes pixels only, and the text cells stay blank.
    EXPECT_EQ(Cell(3, 3).character, ' ');
    // The glyph of I occupies its cell: x 16..23, y 32..39.
    int lit = 0;
    // The scan reaches past the glyph's cell on every side, so that a misplaced pixel is caught
    // too.
    for (int y = 28; y < 48; ++y) {
        for (int x = 12; x < 28; ++x) {
            if (getpixel(x, y) != 0) {
                EXPECT_EQ(getpixel(x, y), 15);
                EXPECT_TRUE(x >= 16 && x < 24 && y >= 32 && y < 40) << x << ", " << y;
                ++lit;
            }
        }
    }
    // The loop checks lit pixels only, so without this a screen with nothing drawn would pass.
    EXPECT_GT(lit, 10);
}

TEST_F(Console, WithoutADisplayOutputGoesToTheTerminal) {
    headless::SetDisplayAvailable(false);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    // In the BGI graphresult clears the error as it returns it, so the code is kept for both uses
    // below.
    const int error = graphresult();
    cprintf("Graphics error: %s\n", grapherrormsg(error));
    cprintf("Press any key to halt:");
    EXPECT_EQ(headless::TerminalOutput(),
              std::string("Graphics error: ") + grapherrormsg(error) + "\nPress any key to halt:");
    EXPECT_EQ(Row(1), "");
}

TEST_F(Console, ModeChangesLeaveGraphicsAndClearTheText) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    restorecrtmode();
    textmode(C80);
    EXPECT_FALSE(headless::InGraphicsMode());
    gotoxy(1, 1);
    cprintf("top ten");
    setgraphmode(getgraphmode());
    EXPECT_TRUE(headless::InGraphicsMode());
    closegraph();
    EXPECT_FALSE(headless::InGraphicsMode());
    EXPECT_EQ(Row(1), "");
    // There is no gotoxy here: closegraph must have put the cursor back at the top left as well as
    // blanked the row.
    cprintf("ERROR");
    EXPECT_EQ(Row(1), "ERROR");
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.currmode, C80);
}

TEST_F(Console, GetchGivesQueuedKeysInTimeOrder) {
    // The later keys are queued first to show that time decides the order. Keys of the same moment
    // keep their queue order, which an extended key needs: its 0 must come before its code.
    headless::QueueKey(500, 0);
    headless::QueueKey(500, 81); // PgDn
    headless::QueueKeys(100, "a\n");
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(headless::NowMs(), 100u); // waited for the key
    // The queued newline arrives as 13, the code of Enter.
    EXPECT_EQ(getch(), 13);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 81);
    EXPECT_EQ(headless::NowMs(), 500u);
    // With no key left getch throws, where otherwise the test would wait forever.
    EXPECT_THROW(getch(), headless::Starved);
}

TEST_F(Console, TextScreenPictureUsesTheAttributeColours) {
    gotoxy(1, 1);
    // The high digit is the background and the low one the text colour. Both are set before
    // printing, which leaves attributes alone.
    TextScreen()[0].attribute = 0x17; // light grey on blue
    TextScreen()[1].attribute = 0x4E; // yellow on red
    cprintf("II");
    const std::string path = (support::ArtifactsDir() / "platform_textmode.png").string();
    ASSERT_TRUE(headless::SavePng(path));
    support::RgbPicture picture;
    ASSERT_TRUE(support::ReadPng(path, picture));
    // Cells are 8 x 16 pixels, the 25 rows from y 40; an I has its stem at x 2..3.
    EXPECT_EQ(picture.At(0, 40), 0x0000AAu);
    EXPECT_EQ(picture.At(3, 46), 0xAAAAAAu);
    // The second cell starts at x 8, so its stem is at 8 + 3 = 11. The points at x 20 and y 10 are
    // a blank cell and the border above the rows.
    EXPECT_EQ(picture.At(8, 40), 0xAA0000u);
    EXPECT_EQ(picture.At(11, 46), 0xFFFF55u);
    EXPECT_EQ(picture.At(20, 46), 0x000000u);
    EXPECT_EQ(picture.At(0, 10), 0x000000u);
}

// A text screen at rest presents a frame only when the blinking cursor changes a pixel, and
// then only the cursor's cell; a graphics screen at rest presents nothing.
TEST_F(Console, AnIdleScreenPresentsOnlyWhatChanges) {
    constexpr unsigned long IdleMs = 10'000;
    struct Case {
        const char *what;
        unsigned char cursorAttribute; // of the cell under the cursor
        unsigned long frames;          // after the first, whole one
    };
    const Case cases[] = {
        {"the cursor blinks", 0x07, IdleMs / platform::BlinkMs},
        {"the cursor on a cell of one colour changes no pixel", 0x44, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case resets the frame count and the clock
        // itself.
        headless::Reset();
        cprintf("Press <cr> to quit");
        gotoxy(10, 1);
        TextScreen()[9].attribute = c.cursorAttribute;
        // The only key comes after IdleMs, so getch idles for exactly that long.
        headless::QueueKey(IdleMs, 13);
        ASSERT_EQ(getch(), 13);
        EXPECT_EQ(headless::FramesPresented(), 1 + c.frames);
        if (c.frames > 0) {
            const platform::PixelRect part = headless::LastFramePart();
            EXPECT_EQ(part.left, 72); // the cursor's cell: column 10 of row 1
            EXPECT_EQ(part.right, 79);
            EXPECT_EQ(part.top, 40);
            EXPECT_EQ(part.bottom, 55);
        }
    }
    // A change of one cell presents that cell at the next wait (the cursor, now beside it, is off
    // at this moment).
    const unsigned long frames = headless::FramesPresented();
    // The cell still has the attribute 0x44 of the last case, so a new character counts as a
    // change even where text and background share a colour.
    cprintf("!");
    delay(1);
    EXPECT_EQ(headless::FramesPresented(), frames + 1);
    EXPECT_EQ(headless::LastFramePart().left, 72);
    EXPECT_EQ(headless::LastFramePart().right, 79);

    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    // This wait lets the first graphics frame out before the count is taken, or it would be
    // counted as one of the idle time.
    delay(10);
    const unsigned long drawn = headless::FramesPresented();
    delay(IdleMs);
    EXPECT_EQ(headless::FramesPresented(), drawn) << "graphics at rest";
    putpixel(5, 5, 14);
    delay(10);
    EXPECT_EQ(headless::FramesPresented(), drawn + 1);
}

} // namespace
