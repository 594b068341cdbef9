// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The table's geometry, its frame and boxes, the clearing of the cards, the title page.
#include "displaytest.h"

#include "core/gamestate.h"
#include "core/menu.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/houseplay.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "player/mouse.h"

#include <cstdlib>

using namespace displaytest;

namespace {

// Holds the address of a layout variable, not its value, so the table can be built before
// SetLayoutValues has run and still be read afterwards.
struct LayoutValue {
    const char *Name;
    const int *Value;
    int AtOrigin;
};

// With xr and yr at 0 these are plain screen coordinates. Many depend on each other and must
// change together: the box rows are BoxDivision = 16 apart, so YLayB = 358 + 16 = 374 and YMsgB =
// 358 + 5 * 16 + 1 = 439, and the count rows Y31Cnt1 to Y31Cnt3 are CardLabelHt + 1 = 39 apart.
const LayoutValue LayoutValues[] = {
    {"xr", &xr, 0},
    {"yr", &yr, 0},
    {"CardWidth", &CardWidth, 113},
    {"CardHt", &CardHt, 149},
    {"CardDispl", &CardDispl, 16},
    {"CardLabelWidth", &CardLabelWidth, 16},
    {"CardLabelHt", &CardLabelHt, 38},
    {"XPlayerB", &XPlayerB, 223},
    {"YPlayerB", &YPlayerB, 330},
    {"XHouseB", &XHouseB, 223},
    {"YHouseB", &YHouseB, 1},
    {"XDeckB", &XDeckB, 263},
    {"YDeckB", &YDeckB, 165},
    {"XDiscardCardB", &XDiscardCardB, 263},
    {"YDiscardCardB", &YDiscardCardB, 165},
    {"XCribB", &XCribB, 18},
    {"YCribB", &YCribB, 165},
    {"XPlayB", &XPlayB, 33},
    {"YPlayB", &YPlayB, 10},
    {"PlayWidth", &PlayWidth, 130},
    {"PlayHt", &PlayHt, 135},
    {"Y31Cnt1", &Y31Cnt1, 26},
    {"Y31Cnt2", &Y31Cnt2, 65},
    {"Y31Cnt3", &Y31Cnt3, 104},
    {"YCountB", &YCountB, 27},
    {"XCribBoardB", &XCribBoardB, 480},
    {"YCribBoardB", &YCribBoardB, 50},
    {"HoleRadius", &HoleRadius, 2},
    {"Gap", &Gap, 44},
    {"HoleSpacing", &HoleSpacing, 10},
    {"Group1", &Group1, 68},
    {"Group2", &Group2, 128},
    {"Group3", &Group3, 188},
    {"Group4", &Group4, 248},
    {"Group5", &Group5, 308},
    {"Group6", &Group6, 368},
    {"XBox", &XBox, 33},
    {"YBox", &YBox, 358},
    {"BoxWidth", &BoxWidth, 130},
    {"BoxHt", &BoxHt, 96},
    {"BoxDivision", &BoxDivision, 16},
    {"GoShowDiv", &GoShowDiv, 28},
    {"ShowMenuDiv", &ShowMenuDiv, 76},
    {"XLayB", &XLayB, 33},
    {"XLayE", &XLayE, 163},
    {"YLayB", &YLayB, 374},
    {"YLayE", &YLayE, 390},
    {"XPlayCardB", &XPlayCardB, 33},
    {"XPlayCardE", &XPlayCardE, 163},
    {"YPlayCardB", &YPlayCardB, 391},
    {"YPlayCardE", &YPlayCardE, 406},
    {"XRearrangeB", &XRearrangeB, 33},
    {"XRearrangeE", &XRearrangeE, 163},
    {"YRearrangeB", &YRearrangeB, 407},
    {"YRearrangeE", &YRearrangeE, 422},
    {"XGoB", &XGoB, 33},
    {"XGoE", &XGoE, 61},
    {"YGoB", &YGoB, 423},
    {"YGoE", &YGoE, 438},
    {"XShowB", &XShowB, 62},
    {"XShowE", &XShowE, 109},
    {"YShowB", &YShowB, 423},
    {"YShowE", &YShowE, 438},
    {"XMenuB", &XMenuB, 110},
    {"XMenuE", &XMenuE, 163},
    {"YMenuB", &YMenuB, 423},
    {"YMenuE", &YMenuE, 438},
    {"XMsgB", &XMsgB, 33},
    {"YMsgB", &YMsgB, 439},
    {"MenuWidth", &MenuWidth, 104},
    {"MenuDivision", &MenuDivision, 16},
    {"MenuHt", &MenuHt, 80},
    {"XShowTable", &XShowTable, 173},
    {"YShowTable", &YShowTable, 30},
    {"ShowTableWidth", &ShowTableWidth, 312},
    {"ShowTableHt", &ShowTableHt, 406},
    {"XShowPlayerHand", &XShowPlayerHand, 243},
    {"XShowCribHand", &XShowCribHand, 324},
    {"XShowHouseHand", &XShowHouseHand, 405},
    {"Y15", &Y15, 47},
    {"YPairs", &YPairs, 203},
    {"YRuns", &YRuns, 320},
    {"YFlushes", &YFlushes, 359},
    {"YNOBS", &YNOBS, 398},
};

// Works without the fixture, so the picture file isn't needed here. EXPECT_EQ lets the loop run on
// after a mismatch, so one run names every wrong value.
TEST(Layout, ValuesAtTheOrigin) {
    headless::Reset();
    int Driver = DETECT, Mode = 0;
    initgraph(&Driver, &Mode, "");
    SetTableOrigin();
    SetLayoutValues();
    for (const LayoutValue &v : LayoutValues) {
        EXPECT_EQ(*v.Value, v.AtOrigin) << v.Name;
    }
}

// Adds the drawn table to the started program. Empty is the reference the tests compare with, so
// it is taken after DisplayCribbageScreen and before a card is shown.
class TableScreen : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        DisplayCribbageScreen();
        Empty = Screen();
    }
    // Cards on every place of the table: both hands, the crib, the deck and full count rows.
    void Deal(const int (&Player)[7], int Starter) {
        // Hands are indexed from 1, so element 0 is unused. The copy gives ShowCards an array of
        // its own, as the caller's is const.
        int Hand[7];
        std::copy(std::begin(Player), std::end(Player), Hand);
        ShowCards(XPlayerB, YPlayerB, Hand, 6);
        for (int i = 0; i < 6; i++) {
            ShowBackCard(XHouseB + i * CardDispl, YHouseB);
        }
        for (int i = 0; i < 4; i++) {
            ShowBackCard(XCribB + i * CardDispl, YCribB);
        }
        // Starter 0 stands for no card turned up: the deck shows a back. Otherwise the card's face
        // goes to the discard place, which has the same coordinates as the deck in this layout.
        if (Starter == 0) {
            ShowBackCard(XDeckB, YDeckB);
        } else {
            DisplayCard(XDiscardCardB, YDiscardCardB, Starter);
        }
        // Eight labels of 16 pixels take 128 of the row's 130. The remainder keeps the card number
        // within 1 to 52: the last label, Row 2 and i 7, gives 1 + 65 % 52 = 14.
        for (int Row = 0; Row < 3; Row++) {
            for (int i = 0; i < 8; i++) {
                DisplayCardLabel(XPlayB + 1 + i * CardLabelWidth, YCountB + Row * (CardLabelHt + 1),
                                 1 + (Row * 8 + i * 7) % 52);
            }
        }
    }
    std::vector<unsigned char> Empty; // the table before any card
};

// Every card's face, the back and every label lies somewhere on the table before the clearing.
TEST_F(TableScreen, ClearCardsLeavesTheEmptyTable) {
    // Nine hands of six make 54 places, enough for all 52 cards. The last hand wraps round: 49 to
    // 52, then 1 and 2.
    for (int Deal1 = 0; Deal1 < 9; Deal1++) {
        int Player[7] = {0};
        for (int i = 1; i <= 6; i++) {
            Player[i] = 1 + (Deal1 * 6 + i - 1) % 52;
        }
        // The starter is 25 to 30 numbers ahead of the hand's cards, modulo 52, so it never
        // repeats one of them. The last deal has none and puts the back on the deck instead.
        const int Starter = Deal1 == 8 ? 0 : 1 + (Deal1 * 6 + 30) % 52;
        Deal(Player, Starter);
        // Without this check ClearCards would pass even if Deal had drawn nothing.
        ASSERT_NE(Screen(), Empty);
        ClearCards();
        ASSERT_EQ(Difference(Screen(), Empty), "") << "deal " << Deal1;
    }
}

TEST_F(TableScreen, DealtTableShowsEveryCardInItsPlace) {
    const int Player[7] = {0, 5, 18, 31, 44, 11, 25};
    Deal(Player, 37);
    // Each card is drawn 16 pixels right of the one before and covers all but its left strip. So
    // the first five are compared with strips, and only the sixth, at 223 + 80 = 303, with a whole
    // face.
    for (int i = 1; i <= 5; i++) {
        EXPECT_TRUE(Shows(XPlayerB + (i - 1) * CardDispl, YPlayerB, &File[StripOffset(Player[i])]))
            << "strip of card " << i;
    }
    EXPECT_TRUE(Shows(XPlayerB + 5 * CardDispl, YPlayerB, &File[FaceOffset(Player[6])]));
    EXPECT_TRUE(Shows(XHouseB + 5 * CardDispl, YHouseB, BackCardBuf));
    EXPECT_TRUE(Shows(XCribB + 3 * CardDispl, YCribB, BackCardBuf));
    EXPECT_TRUE(Shows(XDiscardCardB, YDiscardCardB, &File[FaceOffset(37)]));
    EXPECT_TRUE(Shows(XPlayB + 1, YCountB, &File[LabelOffset(1)]));
    // The frames of the hands and the crib are still closed.
    EXPECT_EQ(getpixel(XPlayerB - 1, YPlayerB + 50), 7);
    // The right frame line stands just past the last card: 303 + 113 + 1 = 417 for the hand, 66 +
    // 113 + 1 = 180 for the crib.
    EXPECT_EQ(getpixel(XPlayerB + 5 * CardDispl + CardWidth + 1, YPlayerB + 50), 7);
    EXPECT_EQ(getpixel(XCribB + 3 * CardDispl + CardWidth + 1, YCribB + 50), 7);
    SaveArtifact("dealt_table.png");
}

// The computer's fan loses its last back card after card; the strip each one showed is cleared
// to the table colour and the frame stays whole.
TEST_F(TableScreen, FanClearingLeavesTableColour) {
    // Each round draws the fan afresh, since ClearCards ends the one before. It stops at two backs
    // because a single one is cleared in another way below.
    for (int n = 6; n >= 2; n--) {
        for (int i = 0; i < n; i++) {
            ShowBackCard(XHouseB + i * CardDispl, YHouseB);
        }
        EraseLastHouseBack(n - 1);
        // The argument above is the number of backs that remain. For n = 6 the last of them starts
        // at 287, so the table colour must begin at 287 + 113 = 400. The check runs to 416, one
        // column short of the frame at 417.
        const int x = XHouseB + (n - 2) * CardDispl + CardWidth;
        EXPECT_EQ(CountNot(x, YHouseB, XHouseB + 5 * CardDispl + CardWidth, YHouseB + CardHt, 3), 0)
            << n << " backs";
        ClearCards();
        EXPECT_EQ(Difference(Screen(), Empty), "") << n << " backs";
    }
    // The only back left is cleared by a solid fill in colour 3, which spreads from inside the
    // card until it meets the frame's colour 7. A gap in the frame would let it run out over the
    // table and show up in the comparison.
    ShowBackCard(XHouseB, YHouseB);
    setfillstyle(1, 3);
    floodfill(XHouseB + 1, YHouseB + 1, 7);
    EXPECT_EQ(Difference(Screen(), Empty), "");
}

// Each row of the information box fills up to its light blue lines and no further.
TEST_F(TableScreen, InfoBoxRowsFillWithinTheirLines) {
    // The horizontal lines of the box, 358 to 454 in steps of 16. Row[0] is the top edge, and the
    // row beneath it is not tried.
    const int Row[7] = {YBox, YBox + 16, YBox + 32, YBox + 48, YBox + 64, YBox + 80, YBox + 96};
    const int Left = XBox, Right = XBox + BoxWidth;
    const int GoShow = XBox + GoShowDiv, ShowMenu = XBox + ShowMenuDiv;
    // The seed is a point inside the area. The four lines are its borders and don't belong to it:
    // GO lies between x 33 and 61 and y 422 and 438, so its inside is 34 to 60 by 423 to 437.
    struct Area {
        const char *Name;
        int SeedX, SeedY;
        int LeftLine, TopLine, RightLine, BottomLine;
    };
    const Area Areas[] = {
        {"LAY AWAY CARDS", XLayB + 4, YLayB + 4, Left, Row[1], Right, Row[2]},
        {"PLAY A CARD", XPlayCardB + 4, YPlayCardB + 4, Left, Row[2], Right, Row[3]},
        {"REARRANGE CARDS", XRearrangeB + 4, YRearrangeB + 4, Left, Row[3], Right, Row[4]},
        {"GO", XGoB + 4, YGoB + 4, Left, Row[4], GoShow, Row[5]},
        {"SHOW", XShowB + 4, YShowB + 4, GoShow, Row[4], ShowMenu, Row[5]},
        {"MENU", XMenuB + 4, YMenuB + 4, ShowMenu, Row[4], Right, Row[5]},
        {"message", XMsgB + 4, YMsgB + 4, Left, Row[5], Right, Row[6]},
    };
    for (const Area &a : Areas) {
        // The table is drawn again for each area, or the yellow of the area before would count as
        // a change outside this one.
        DisplayCribbageScreen();
        setfillstyle(1, 14);
        // Only light blue, 9, stops the fill, so it also paints over the caption.
        floodfill(a.SeedX, a.SeedY, 9);
        const std::vector<unsigned char> After = Screen();
        int Outside = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                if (After[y * 640 + x] != Empty[y * 640 + x]) {
                    // Pixels on the lines count as outside too, so a damaged line is caught as
                    // well as a leak past it.
                    Outside +=
                        x <= a.LeftLine || x >= a.RightLine || y <= a.TopLine || y >= a.BottomLine;
                }
            }
        }
        EXPECT_EQ(CountNot(a.LeftLine + 1, a.TopLine + 1, a.RightLine - 1, a.BottomLine - 1, 14), 0)
            << a.Name << " is yellow throughout";
        EXPECT_EQ(Outside, 0) << a.Name;
    }
}

// Each caption of the information box stands at its own place, inside its own part; a button
// pressed and let go writes its caption at that same place, and leaves the table as it was.
TEST_F(TableScreen, InfoBoxCaptionsStandAtTheirPlaces) {
    constexpr int NoButton = -1;
    struct Caption {
        const char *Text;
        int x, y;                     // where the caption is written
        int Left, Top, Right, Bottom; // inside its part's lines
        int Button;
    };
    const Caption Captions[] = {
        {"    CRIBBAGE    ", 37, 362, 34, 359, 162, 373, NoButton},
        {" LAY AWAY CARDS ", 33, 378, 34, 375, 162, 389, LayAwayButton},
        {" PLAY A CARD    ", 33, 394, 34, 391, 162, 405, PlayCardButton},
        {" REARRANGE CARDS", 33, 410, 34, 407, 162, 421, RearrangeButton},
        {" GO", 33, 426, 34, 423, 60, 437, GoButton},
        {" SHOW", 61, 426, 62, 423, 108, 437, ShowButton},
        {" MENU", 113, 426, 110, 423, 162, 437, MenuButton},
    };
    // The pixels of the part in the caption's colour, blue, as one string.
    const auto BluePixels = [](const Caption &c) {
        std::string Blue;
        for (int y = yr + c.Top; y <= yr + c.Bottom; y++) {
            for (int x = xr + c.Left; x <= xr + c.Right; x++) {
                Blue += getpixel(x, y) == 1 ? '1' : '.';
            }
        }
        return Blue;
    };
    for (const Caption &c : Captions) {
        SCOPED_TRACE(c.Text);
        const std::string Drawn = BluePixels(c);
        const std::vector<unsigned char> Table = Screen();
        std::string Pressed;
        if (c.Button != NoButton) {
            PressButton(static_cast<TableButton>(c.Button));
            Pressed = BluePixels(c);
            ReleaseButton(static_cast<TableButton>(c.Button));
            EXPECT_EQ(Difference(Screen(), Table), "") << "the button let go";
        }
        cleardevice();
        settextstyle(0, 0, 1);
        setcolor(1);
        outtextxy(xr + c.x, yr + c.y, c.Text);
        const std::string Alone = BluePixels(c);
        EXPECT_NE(Alone.find('1'), std::string::npos);
        EXPECT_EQ(Drawn, Alone) << "the caption on the table";
        if (c.Button != NoButton) {
            EXPECT_EQ(Pressed, Alone) << "the caption of the pressed button";
        }
        DisplayCribbageScreen();
    }
}

TEST_F(TableScreen, WriteMessageFillsTheMessageRow) {
    WriteMessage(4, 1, XMsgB + 4, "HOUSE LAYS CARDS");
    // Two opposite corners, (34, 440) and (162, 453), show that the colour reaches the whole row.
    EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), 4);
    EXPECT_EQ(getpixel(XBox + BoxWidth - 1, YBox + BoxHt - 1), 4);
    EXPECT_EQ(getpixel(XMsgB + 1, YMsgB - 2), 3) << "the row above stays";
    // The text has 16 characters of 8 by 8 pixels, hence 128 columns and 8 rows from its start.
    EXPECT_GT(CountNot(XMsgB + 4, YMsgB + 4, XMsgB + 4 + 127, YMsgB + 11, 4), 0) << "text";
    // Sixteen blanks on the table colour 3 overwrite the same row, and the whole screen must then
    // match again.
    WriteMessage(3, 1, XMsgB + 4, "                ");
    EXPECT_EQ(Difference(Screen(), Empty), "");
}

// What a screen reader is told (the web page's live region): each message as it is written,
// once.
TEST_F(TableScreen, WriteMessageAnnouncesItsText) {
    std::string text;
    platform::TakeAnnouncedMessage(text); // whatever drawing the table told before
    WriteMessage(4, 1, XMsgB + 4, "HOUSE LAYS CARDS");
    ASSERT_TRUE(platform::TakeAnnouncedMessage(text));
    EXPECT_EQ(text, "HOUSE LAYS CARDS");
    EXPECT_FALSE(platform::TakeAnnouncedMessage(text)) << "told once";
    // Two messages are written before one is taken, to show that a newer one replaces the one
    // still waiting.
    WriteMessage(1, 15, XMsgB + 8, "PLAY A CARD");
    WriteMessage(3, 1, XMsgB + 4, "                ");
    ASSERT_TRUE(platform::TakeAnnouncedMessage(text));
    EXPECT_EQ(text, "                ") << "the last one written, a cleared line too";
}

TEST_F(TableScreen, DisplayNumberWritesSignedDecimals) {
    const struct {
        int Value;
        const char *Text;
    } Cases[] = {{0, "0"}, {7, "7"}, {121, "121"}, {-5, "-5"}, {-32768, "-32768"}};
    for (const auto &c : Cases) {
        cleardevice();
        setcolor(9);
        // A large stroked font is selected on purpose: the picture can match the plain 8 by 8 text
        // drawn below only if DisplayNumber chooses its own style.
        settextstyle(1, 0, 8);
        DisplayNumber(300, 200, c.Value);
        const std::vector<unsigned char> Shown = Screen();
        cleardevice();
        settextstyle(0, 0, 1);
        outtextxy(300, 200, c.Text);
        EXPECT_EQ(Shown, Screen()) << c.Value;
    }
}

TEST_F(TableScreen, NewSessionAfterInGameMenuRestoresTheTable) {
    const int Player[7] = {0, 1, 2, 3, 4, 5, 6};
    Deal(Player, 0);
    InGame = 1;
    NewSession = 1;
    // The cursor is hidden while the button and menu are drawn, so that it isn't part of what they
    // draw over, and is back on before the reset.
    HideCursor();
    PressButton(MenuButton);
    ShowMenu(XPlayB, YPlayB + 17);
    ShowCursor();
    ResetScreenNewSession();
    // The released caption is written one pixel right of where the box first put it, so the
    // MENU button is left out of the comparison.
    for (int y = YMenuB; y <= YMenuE; y++) {
        // Stops before XMenuE, which is the box's right line, so that line stays in the
        // comparison.
        for (int x = XMenuB; x < XMenuE; x++) {
            putpixel(x, y, Empty[y * 640 + x]);
        }
    }
    EXPECT_EQ(Difference(Screen(), Empty), "");
    EXPECT_EQ(TempBuf, nullptr);
    EXPECT_EQ(XMenu, XPlayB);
    EXPECT_EQ(YMenu, YPlayB + 17);
}

TEST_F(TableScreen, NewSessionFromTitlePageDrawsTheTable) {
    cleardevice();
    InGame = 0;
    ResetScreenNewSession();
    EXPECT_EQ(Difference(Screen(), Empty), "");
    EXPECT_EQ(headless::MouseHideCounter(), -1) << "the cursor is as it was";
}

TEST_F(TableTest, TitlePageWaitsForAKeyThenOpensTheMenu) {
    std::vector<unsigned char> WithTitle;
    headless::SetPollCallback([&] {
        if (WithTitle.empty()) {
            WithTitle = Screen();
            SaveArtifact("title_page.png");
            headless::QueueKey(headless::NowMs(), 'x');
            // NEW GAME, the menu's first row.
            headless::QueueMouse(headless::NowMs() + 1000, xr + 278, yr + 355, 1);
        }
    });
    DisplayTP();
    headless::SetPollCallback(nullptr);
    SaveArtifact("title_page_menu.png");
    EXPECT_EQ(NewSession, 1);
    EXPECT_EQ(XMenu, xr + 268);
    EXPECT_EQ(YMenu, yr + 350);
    int Red = 0;
    for (unsigned char c : WithTitle) {
        Red += c == 12;
    }
    EXPECT_GT(Red, 1000) << "the title in light red before the key";
    // After the key the icon stays and the texts are gone: below the icon only the menu.
    EXPECT_TRUE(Shows(xr + 154, yr + 35, &File[TPIconOffset]));
    EXPECT_EQ(CountNot(xr + 1, yr + 303, xr + 638, yr + 349, 3), 0);
    EXPECT_EQ(CountNot(xr + 1, yr + 350, xr + 267, yr + 478, 3), 0);
    EXPECT_EQ(CountNot(xr + 373, yr + 350, xr + 638, yr + 478, 3), 0);
    EXPECT_EQ(CountNot(xr + 268, yr + 350 + MenuBoxHt + 1, xr + 372, yr + 478, 3), 0);
}

// A click with any button acts as the title page's key; the press, held, does not also choose
// the menu row that appears under it.
TEST_F(TableTest, TitlePageAClickActsAsItsKey) {
    const int Red = 12;
    // -1 means not yet measured. The first poll sets it to 0 or more, so the input below is queued
    // only once.
    int Invitation = -1;
    headless::SetPollCallback([&] {
        if (Invitation < 0) {
            Invitation = 0;
            // The text has 20 characters of 8 pixels, so it is looked for in 160 columns and 8
            // rows.
            for (int x = xr + 16; x < xr + 16 + 20 * 8; ++x) {
                for (int y = yr + 465; y < yr + 473; ++y) {
                    Invitation += getpixel(x, y) == Red;
                }
            }
            // The times tell the right course from the wrong one. If the held press also chose NEW
            // GAME, DisplayTP would return before the click at 2000 ms: Tone would still be 2200
            // and the clock short of 4000. The sound click is 403 - 350 = 53 pixels down the menu,
            // in its fourth row of 16.
            const unsigned long now = headless::NowMs();
            headless::QueueMouse(now, xr + 278, yr + 355, 2); // held on NEW GAME's place
            headless::QueueMouse(now + 400, xr + 278, yr + 355, 0);
            headless::QueueMouse(now + 2000, xr + 278, yr + 403, 1); // SOUND ON/OFF
            headless::QueueMouse(now + 2150, xr + 278, yr + 403, 0);
            headless::QueueMouse(now + 4000, xr + 278, yr + 355, 1); // NEW GAME
            headless::QueueMouse(now + 4150, xr + 278, yr + 355, 0);
        }
    });
    // Starts with a tone set, so that the click on SOUND ON/OFF has something to turn to 0.
    Tone = 2200;
    DisplayTP();
    headless::SetPollCallback(nullptr);
    EXPECT_GT(Invitation, 20) << "\"Press a key or click\" on the title page";
    EXPECT_EQ(Tone, 0) << "the menu took the click on SOUND ON/OFF";
    EXPECT_EQ(NewSession, 1);
    EXPECT_GE(headless::NowMs(), 4000u) << "NEW GAME only at the last click";
}

} // namespace
