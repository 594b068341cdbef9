// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The show table: its columns and sections, and the area it covers put back.
#include "displaytest.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "display/showtable.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"

#include <cstdlib>

using namespace displaytest;

namespace {

// The show detail of one hand, as the scoring leaves it.
struct Detail {
    std::vector<int> Fifteens, Pairs, Run, Flush;
    int Nobs = 0;
};

// Writes a Detail into the program's global arrays for one column: 1 HOUSE, 2 the crib, 3 the
// PLAYER. 0 must not be passed, as its row of pointers is null.
void Store(int WhichPlayer, const Detail &d) {
    struct Target {
        int *Fifteens, *Num15, *Pairs, *NumPairs, *Run, *RunLen, *Flush, *FlushLen, *Nobs;
    };
    const Target Targets[4] = {
        {},
        {HFifteenArray, &HNum15Entries, HPairArray, &HNumPairs, HStraightArray, &HStraightLen,
         HFlushArray, &HFlushLen, &HNOBS},
        {CFifteenArray, &CNum15Entries, CPairArray, &CNumPairs, CStraightArray, &CStraightLen,
         CFlushArray, &CFlushLen, &CNOBS},
        {PFifteenArray, &PNum15Entries, PPairArray, &PNumPairs, PStraightArray, &PStraightLen,
         PFlushArray, &PFlushLen, &PNOBS},
    };
    const Target &t = Targets[WhichPlayer];
    // The program's arrays start at entry 1, hence i + 1. Entries beyond the new count keep their
    // old values, and only the count hides them.
    auto Copy = [](const std::vector<int> &From, int *To, int *Count) {
        for (size_t i = 0; i < From.size(); i++) {
            To[i + 1] = From[i];
        }
        *Count = static_cast<int>(From.size());
    };
    Copy(d.Fifteens, t.Fifteens, t.Num15);
    // Copy counts cards, but the program counts pairs, so the number is halved afterwards: twelve
    // codes make six pairs. The count of fifteens stays a count of cards.
    Copy(d.Pairs, t.Pairs, t.NumPairs);
    *t.NumPairs /= 2;
    Copy(d.Run, t.Run, t.RunLen);
    Copy(d.Flush, t.Flush, t.FlushLen);
    *t.Nobs = d.Nobs;
}

// Gives the left edge of the first label, one pixel to the right of the column's x. Any code but 1
// and 2 gives the PLAYER's column.
int ColumnX(int WhichPlayer) {
    return (WhichPlayer == 1   ? XShowHouseHand
            : WhichPlayer == 2 ? XShowCribHand
                               : XShowPlayerHand) +
           1;
}

// A label expected in label column Col and row Row of a section.
struct Place {
    int Card, Col, Row;
};

class ShowTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        DisplayCribbageScreen();
        DisplayShowTable(XShowTable, YShowTable);
        Picture = Screen(); // the table with every column empty
        std::free(TempBuf);
        TempBuf = nullptr;
    }
    // Only the given labels differ from the empty table, each where it belongs.
    void ExpectLabels(int WhichPlayer, int SectionY, const std::vector<Place> &Places) {
        for (const Place &p : Places) {
            const int x = ColumnX(WhichPlayer) + p.Col * CardLabelWidth;
            const int y = SectionY + p.Row * (CardLabelHt + 1);
            EXPECT_TRUE(Shows(x, y, &File[LabelOffset(p.Card)]))
                << "card " << p.Card << " at column " << p.Col << ", row " << p.Row;
            // Marks the label's rectangle, whether or not it matched, so that ExpectNothingElse
            // passes over it. Pixels are numbered row by row, 640 to a row.
            for (int dy = 0; dy < CardLabelHt; dy++) {
                for (int dx = 0; dx < CardLabelWidth; dx++) {
                    Covered[(y + dy) * 640 + x + dx] = true;
                }
            }
        }
    }
    // Call it after ExpectLabels has run for every section drawn: a label not listed there counts
    // as a change against the empty table.
    void ExpectNothingElse() {
        const std::vector<unsigned char> Now = Screen();
        int Changed = 0;
        for (size_t i = 0; i < Now.size(); i++) {
            Changed += !Covered[i] && Now[i] != Picture[i];
        }
        EXPECT_EQ(Changed, 0);
    }
    std::vector<unsigned char> Picture;
    std::vector<bool> Covered = std::vector<bool>(640 * 480, false);
};

TEST_F(ShowTableTest, NoCountYetShowsThePictureAlone) {
    EXPECT_TRUE(Shows(XShowTable, YShowTable, ShowBuf));
}

// Four fives: six pairs on three rows; two two-card fifteens then a three-card one wrap
// from the first row onto the second.
TEST_F(ShowTableTest, ColumnsPlaceEachSection) {
    for (int WhichPlayer : {1, 2, 3}) {
        Detail d;
        // Fifteens go five to a row: 36, the sixth card, lands in column 0 of row 1. Pairs go four
        // cards to a row, so two pairs stand side by side.
        d.Fifteens = {5, 10, 18, 23, 31, 36, 44};
        d.Pairs = {5, 18, 5, 31, 5, 44, 18, 31, 18, 44, 31, 44};
        d.Run = {9, 23, 37, 51};
        d.Flush = {27, 30, 33, 36, 39};
        d.Nobs = 37;
        // Also clears the column stored in the pass before; its labels would otherwise be drawn
        // again and fail ExpectNothingElse.
        InitGlobalVbles(); // every other column empty
        Store(WhichPlayer, d);
        DisplayCribbageScreen();
        DisplayShowTable(XShowTable, YShowTable);
        SCOPED_TRACE(WhichPlayer);
        // The marks of the previous column would hide stray pixels there.
        Covered.assign(640 * 480, false);
        ExpectLabels(
            WhichPlayer, Y15,
            {{5, 0, 0}, {10, 1, 0}, {18, 2, 0}, {23, 3, 0}, {31, 4, 0}, {36, 0, 1}, {44, 1, 1}});
        ExpectLabels(WhichPlayer, YPairs,
                     {{5, 0, 0},
                      {18, 1, 0},
                      {5, 2, 0},
                      {31, 3, 0},
                      {5, 0, 1},
                      {44, 1, 1},
                      {18, 2, 1},
                      {31, 3, 1},
                      {18, 0, 2},
                      {44, 1, 2},
                      {31, 2, 2},
                      {44, 3, 2}});
        ExpectLabels(WhichPlayer, YRuns, {{9, 0, 0}, {23, 1, 0}, {37, 2, 0}, {51, 3, 0}});
        ExpectLabels(WhichPlayer, YFlushes,
                     {{27, 0, 0}, {30, 1, 0}, {33, 2, 0}, {36, 3, 0}, {39, 4, 0}});
        ExpectLabels(WhichPlayer, YNOBS, {{37, 0, 0}});
        ExpectNothingElse();
        std::free(TempBuf);
        TempBuf = nullptr;
    }
}

TEST_F(ShowTableTest, TwentyFifteenCardsFillFourRows) {
    Detail d;
    std::vector<Place> Places;
    for (int n = 0; n < 20; n++) {
        d.Fifteens.push_back(n + 1);
        Places.push_back({n + 1, n % 5, n / 5});
    }
    Store(3, d);
    DisplayShowTable(XShowTable, YShowTable);
    ExpectLabels(3, Y15, Places);
    ExpectNothingElse();
}

TEST_F(ShowTableTest, OtherColumnCodesDrawNothing) {
    Detail d;
    d.Run = {1, 2, 3};
    // All three columns get a run after the empty table was drawn, so a wrong code that fell
    // through to one of them would put new labels on the screen.
    for (int w : {1, 2, 3}) {
        Store(w, d);
    }
    const std::vector<unsigned char> Before = Screen();
    for (int Code : {0, 4, -1}) {
        ShowValuesTable(Code);
        EXPECT_EQ(Difference(Screen(), Before), "") << Code;
    }
}

// The 29 hand in the PLAYER's column, a run and a flush in the crib, a plain hand for HOUSE.
TEST_F(ShowTableTest, FullTableForPeopleToSee) {
    Detail Player;
    Player.Fifteens = {44, 37, 5, 37, 18, 37, 31, 37, 44, 5, 18, 44, 5, 31, 44, 18, 31, 5, 18, 31};
    Player.Pairs = {44, 5, 44, 18, 44, 31, 5, 18, 5, 31, 18, 31};
    Player.Nobs = 37;
    Detail Crib;
    Crib.Fifteens = {2, 3, 10};
    Crib.Run = {2, 3, 4, 5, 6};
    Crib.Flush = {2, 3, 4, 5, 6};
    Detail House;
    House.Fifteens = {20, 31, 20, 44};
    House.Pairs = {31, 44};
    Store(3, Player);
    Store(2, Crib);
    Store(1, House);
    DisplayCribbageScreen();
    for (int i = 1; i <= 4; i++) {
        DisplayCard(XPlayerB + (i - 1) * CardDispl, YPlayerB, Player.Pairs[i * 2 - 2]);
    }
    DisplayShowTable(XShowTable, YShowTable);
    SaveArtifact("show_table.png");
    // The last of the twenty fifteen cards, 31, belongs in the fifth column of the fourth row; it
    // is in place only if the wrapping is right.
    EXPECT_TRUE(Shows(ColumnX(3) + 4 * CardLabelWidth, Y15 + 3 * (CardLabelHt + 1),
                      &File[LabelOffset(31)]));
    EXPECT_TRUE(Shows(ColumnX(2) + 4 * CardLabelWidth, YFlushes, &File[LabelOffset(6)]));
    EXPECT_TRUE(Shows(ColumnX(1) + CardLabelWidth, YPairs, &File[LabelOffset(44)]));
}

// Whatever lay under the table comes back exactly; only a left click on SHOW closes it.
TEST_F(TableTest, DoShowPutsBackWhatItCovered) {
    DisplayCribbageScreen();
    for (int y = YShowTable; y <= YShowTable + ShowTableHt; y++) {
        for (int x = XShowTable; x <= XShowTable + ShowTableWidth + 2; x++) {
            // A pattern that changes from pixel to pixel: at row 20, x = 10 gives 530 % 16 = 2 and
            // x = 11 gives 557 % 16 = 13. A plain background would look right even if it came back
            // shifted.
            putpixel(x, y, (x * 7 + y * 13 + x * y) % 16);
        }
    }
    HideCursor();
    PressButton(ShowButton);
    ReleaseButton(ShowButton); // the caption where the button's release writes it
    ShowCursor();
    const std::vector<unsigned char> Before = Screen();

    const unsigned long Start = headless::NowMs();
    const int x = XShowB + 5, y = YShowB + 5;
    // The last argument holds the buttons down: 1 left, 2 right, 3 both, 0 none. Each press is
    // released before the next, so each one is a new press.
    headless::QueueMouse(Start + 500, x, y, 2); // right button: ignored
    headless::QueueMouse(Start + 700, x, y, 0);
    headless::QueueMouse(Start + 900, x, y, 3); // both buttons: ignored
    headless::QueueMouse(Start + 1100, x, y, 0);
    headless::QueueMouse(Start + 1300, 300, 200, 1); // elsewhere: ignored
    headless::QueueMouse(Start + 1500, x, y, 0);
    headless::QueueMouse(Start + 2000, x, y, 1);
    bool Shown = false, Pressed = false;
    // Samples the screen while DoShow waits for input. The window opens after the right click and
    // closes before the valid click at 2000, so its last sample shows whether the table is still
    // up after the ignored clicks.
    headless::SetPollCallback([&] {
        if (headless::NowMs() > Start + 1000 && headless::NowMs() < Start + 1900) {
            Shown = Shows(XShowTable, YShowTable, ShowBuf);
            Pressed = getpixel(XShowB + 2, YShowB + 2) == 14;
        }
    });
    DoShow();
    // The callback refers to local variables of this test, so it must not outlive them.
    headless::SetPollCallback(nullptr);
    // Had an ignored click closed the table, DoShow would have returned before this time. Shown
    // alone would not tell, as it keeps its last sample.
    EXPECT_GE(headless::NowMs(), Start + 2000);
    EXPECT_TRUE(Shown);
    EXPECT_TRUE(Pressed);
    EXPECT_EQ(Difference(Screen(), Before), "");
    EXPECT_EQ(TempBuf, nullptr);
    // The hides and shows inside DoShow must balance; one too many of either would move the
    // counter.
    EXPECT_EQ(headless::MouseHideCounter(), -1) << "the cursor as it was";
}

} // namespace
