// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/gamestate.h"
#include "display/layout.h"
#include "player/mouse.h"
#include "player/rearrange.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Rect = std::array<int, 4>; // x begin, x end, y begin, y end
// Checks the rectangles that decide which fan card or table button a mouse point hits. The layout
// is computed from a table origin, at 0,0 unless a test moves it, and the expected bounds are
// pixels with both ends included. The first tests read the card rectangles themselves, for full,
// shortened and empty fans; the later ones go through the hit functions at the pixels on either
// side of each bound. A fan position without a card is parked, all four of its bounds at -1.
constexpr Rect Parked{-1, -1, -1, -1};

// As an array the four bounds compare and print as one value.
Rect At(int Posn) {
    const Rectangle R = CardPosn(Posn);
    return {R.XB, R.XE, R.YB, R.YE};
}

class CardRectangles : public ::testing::Test {
  protected:
    void SetUpTable(int x, int y) {
        // The origin comes first, since the layout and then the card rectangles are worked out
        // from it.
        xr = x;
        yr = y;
        SetLayoutValues();
        InitCardPosn();
    }
    void SetUp() override {
        SetUpTable(0, 0);
    }
};

TEST_F(CardRectangles, FullFanHasFiveStripsAndTheLastCardWhole) {
    // Each covered card shows a strip 16 pixels wide, so position k begins at 223 + 16 * (k - 1).
    // The sixth begins at 303 and is 113 wide, the whole card.
    const Rect expected[] = {{223, 238, 330, 479}, {239, 254, 330, 479}, {255, 270, 330, 479},
                             {271, 286, 330, 479}, {287, 302, 330, 479}, {303, 415, 330, 479}};
    for (int k = 1; k <= 6; k++) {
        EXPECT_EQ(At(k), expected[k - 1]) << "position " << k;
    }
}

TEST_F(CardRectangles, FollowTheTableOrigin) {
    SetUpTable(100, 50);
    // The parentheses keep the commas between the braces from splitting the macro's arguments.
    EXPECT_EQ(At(1), (Rect{323, 338, 380, 529}));
    EXPECT_EQ(At(6), (Rect{403, 515, 380, 529}));
}

TEST_F(CardRectangles, AdjustMakesTheLastCardWholeAndParksTheRest) {
    struct Case {
        int NumCards;
        Rect Last; // position NumCards
        int FirstParked;
    };
    const Case cases[] = {
        {5, {287, 399, 330, 479}, 6}, {4, {271, 383, 330, 479}, 5}, {3, {255, 367, 330, 479}, 4},
        {2, {239, 351, 330, 479}, 3}, {1, {223, 335, 330, 479}, 2},
    };
    for (const Case &c : cases) {
        for (bool Play : {false, true}) {
            // Starts again from the full fan, as the pass before left positions parked.
            InitCardPosn();
            if (Play) {
                TNumPlayerCards = c.NumCards;
                // The count the other function uses is set to 6, so reading the wrong one would
                // leave a full fan and fail.
                NumPlayerCards = 6;
                TAdjustCardPosns();
            } else {
                NumPlayerCards = c.NumCards;
                TNumPlayerCards = 6;
                AdjustCardPosns();
            }
            SCOPED_TRACE(testing::Message() << c.NumCards << " cards, play " << Play);
            EXPECT_EQ(At(c.NumCards), c.Last);
            for (int k = 1; k < c.NumCards; k++) {
                EXPECT_EQ(At(k), (Rect{223 + 16 * (k - 1), 238 + 16 * (k - 1), 330, 479}));
            }
            for (int k = c.FirstParked; k <= 6; k++) {
                EXPECT_EQ(At(k), Parked) << "position " << k;
            }
        }
    }
}

TEST_F(CardRectangles, AdjustWithNoCardsParksAllAndWithSixChangesNothing) {
    NumPlayerCards = 0;
    AdjustCardPosns();
    for (int k = 1; k <= 6; k++) {
        EXPECT_EQ(At(k), Parked);
    }
    InitCardPosn();
    NumPlayerCards = 6;
    AdjustCardPosns();
    EXPECT_EQ(At(5), (Rect{287, 302, 330, 479}));
    EXPECT_EQ(At(6), (Rect{303, 415, 330, 479}));
}

TEST_F(CardRectangles, ParkedPositionsCannotBeHit) {
    NumPlayerCards = 4;
    AdjustCardPosns();
    // The fourth card spans 271 to 383, so 383 is its last column and 384 is already off the fan.
    EXPECT_EQ(FanCardHit(383, 400, 1), 4);
    EXPECT_EQ(FanCardHit(384, 400, 1), 0) << "right of the fourth card";
    EXPECT_EQ(FanCardHit(400, 479, 1), 0);
    // As an unsigned number -1 is 0xffffffff, so this point equals the parked bounds exactly and
    // must still miss.
    EXPECT_EQ(CardHit(5, 0xffffffffu, 0xffffffffu, 1), 0);
    // Positions 0 and 7 lie outside 1 to 6 and miss even at a point on the first card.
    EXPECT_EQ(CardHit(0, 223, 330, 1), 0);
    EXPECT_EQ(CardHit(7, 223, 330, 1), 0);
}

struct Hit {
    unsigned int x, y;
    int Buttons;
    int Expected; // the button hit, -1 none; for cards the fan position, 0 none
};

TEST_F(CardRectangles, TouchingHotAreasSplitExactlyAtTheirBounds) {
    // The buttons fill x 33 to 163 and y 374 to 438 without gaps; the bottom row splits into GO up
    // to 61, SHOW from 62 and MENU from 110. Only a button state of exactly 1 hits, so 3 misses as
    // well as 2.
    const Hit buttons[] = {
        {100, 422, 1, RearrangeButton},
        {100, 423, 1, ShowButton},
        {61, 430, 1, GoButton},
        {62, 430, 1, ShowButton},
        {109, 430, 1, ShowButton},
        {110, 430, 1, MenuButton},
        {33, 374, 1, LayAwayButton},
        {163, 390, 1, LayAwayButton},
        {163, 391, 1, PlayCardButton},
        {33, 406, 1, PlayCardButton},
        {33, 407, 1, RearrangeButton},
        {163, 438, 1, MenuButton},
        {32, 400, 1, -1},
        {164, 400, 1, -1},
        {100, 373, 1, -1},
        {100, 439, 1, -1},
        {40, 430, 2, -1},
        {40, 430, 3, -1},
        {100, 380, 4, -1},
        {100, 380, 0, -1},
    };
    const TableButton all[] = {LayAwayButton, PlayCardButton, RearrangeButton,
                               GoButton,      ShowButton,     MenuButton};
    for (const Hit &h : buttons) {
        int found = -1;
        // Tries all six without stopping at the first hit, so an overlap of two areas shows up.
        for (TableButton b : all) {
            if (ButtonHit(b, h.x, h.y, h.Buttons)) {
                EXPECT_EQ(found, -1) << "two buttons at " << h.x << "," << h.y;
                found = b;
            }
        }
        EXPECT_EQ(found, h.Expected) << "at " << h.x << "," << h.y << " buttons " << h.Buttons;
    }

    // At 302 the fifth strip ends and at 303 the sixth card begins.
    const Hit cards[] = {
        {223, 330, 1, 1}, {238, 479, 1, 1}, {239, 330, 1, 2}, {302, 400, 1, 5},
        {303, 400, 1, 6}, {415, 400, 1, 6}, {416, 400, 1, 0}, {222, 400, 1, 0},
        {300, 329, 1, 0}, {300, 400, 2, 0}, {300, 400, 5, 0},
    };
    for (const Hit &h : cards) {
        EXPECT_EQ(FanCardHit(h.x, h.y, h.Buttons), h.Expected)
            << "at " << h.x << "," << h.y << " buttons " << h.Buttons;
    }
}

} // namespace
