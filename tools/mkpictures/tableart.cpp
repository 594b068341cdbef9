// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/mkpictures/tableart.h"

#include <cmath>
#include <cstring>

#include "core/menu.h"
#include "core/score.h"
#include "display/layout.h"
#include "platform/graphics.h"

namespace tableart {

using namespace paint;

namespace {

constexpr double Pi = 3.14159265358979323846;

bool InRoundedRect(int x, int y, int Left, int Top, int Right, int Bottom, int Radius) {
    // The nearest point of the inner rectangle that joins the corner centres. Along the straight
    // sides only one coordinate differs from it, so the radius test rounds off just the corners.
    const int cx = x < Left + Radius ? Left + Radius : x > Right - Radius ? Right - Radius : x;
    const int cy = y < Top + Radius ? Top + Radius : y > Bottom - Radius ? Bottom - Radius : y;
    const double dx = x - cx, dy = y - cy;
    // The extra 0.3 fills out the curve. With Radius 9 the limit is 86.49, so a pixel 7 and 6 away
    // from the corner centre (49 + 36 = 85) is still inside, where 81 would drop it.
    return x >= Left && x <= Right && y >= Top && y <= Bottom &&
           dx * dx + dy * dy <= (Radius + 0.3) * (Radius + 0.3);
}

// A wooden panel with rounded corners and a black edge on the table colour.
void PaintWood(int Left, int Top, int Right, int Bottom, int Radius) {
    for (int y = Top; y <= Bottom; y++) {
        for (int x = Left; x <= Right; x++) {
            int Colour = Cyan;
            if (InRoundedRect(x, y, Left, Top, Right, Bottom, Radius)) {
                // An edge pixel is inside but has a neighbour above, below, left or right that is
                // not, so the black line lies within the bounds.
                const bool Edge = !InRoundedRect(x - 1, y, Left, Top, Right, Bottom, Radius) ||
                                  !InRoundedRect(x + 1, y, Left, Top, Right, Bottom, Radius) ||
                                  !InRoundedRect(x, y - 1, Left, Top, Right, Bottom, Radius) ||
                                  !InRoundedRect(x, y + 1, Left, Top, Right, Bottom, Radius);
                Colour = Edge ? Black : Brown;
            }
            putpixel(x, y, Colour);
        }
    }
}

// Streaks of grain along the wood, on the plain brown only. Along is the grain's direction:
// true for a board standing up.
void PaintGrain(int Left, int Top, int Right, int Bottom, bool Upright) {
    for (int y = Top; y <= Bottom; y++) {
        for (int x = Left; x <= Right; x++) {
            const double Across = Upright ? x : y;
            const double Along = Upright ? y : x;
            // The sines bend the streaks as they run along the wood, a long wave with a short one
            // on top.
            const double Wave = Across + 2.2 * std::sin(Along / 29.0 + Across * 0.37) +
                                0.8 * std::sin(Along / 7.0 + Across);
            // The fraction of Wave / 7 starts again about every 7 pixels across the grain, and the
            // lowest 0.12 of it becomes a streak roughly a pixel wide. Using floor keeps the
            // fraction from 0 to 1 for negative values as well.
            const double Phase = Wave / 7.0 - std::floor(Wave / 7.0);
            if (Phase < 0.12 && getpixel(x, y) == Brown) {
                putpixel(x, y, Red);
            }
        }
    }
}

// A black ring round every red hole.
void RingHoles(int Left, int Top, int Right, int Bottom) {
    const Pixels Before = Grab(Left, Top, Right - Left + 1, Bottom - Top + 1);
    // The outermost pixels are left out so that all eight neighbours of a tested pixel lie within
    // the copy.
    for (int y = 1; y < Before.Height - 1; y++) {
        for (int x = 1; x < Before.Width - 1; x++) {
            if (Before.At(x, y) == Red) {
                continue;
            }
            bool NextToHole = false;
            for (int dy = -1; dy <= 1; dy++) {
                for (int dx = -1; dx <= 1; dx++) {
                    NextToHole = NextToHole || Before.At(x + dx, y + dy) == Red;
                }
            }
            if (NextToHole) {
                putpixel(Left + x, Top + y, Black);
            }
        }
    }
}

// Both bounds are included and a character is 8 pixels wide. Four characters between 0 and 99
// start at (100 - 32) / 2 = 34, with 34 pixels free on each side.
void CentreText(int Left, int Right, int y, const char *String, int Colour) {
    const int Width = static_cast<int>(std::strlen(String)) * 8;
    Text((Left + Right + 1 - Width) / 2, y, String, Colour);
}

} // namespace

void PaintCribBoard() {
    const int Left = XCribBoardB, Top = YCribBoardB;
    const int Right = Left + BoardWidth - 1, Bottom = Top + BoardHeight - 1;
    PaintWood(Left, Top, Right, Bottom, 9);
    // Every hole a peg can stand in, drawn by the peg routine itself as an empty hole.
    for (int Side : {3, 1}) {
        for (int Posn = 0; Posn <= 60; Posn++) {
            MovePeg(Side, 2, Posn);
        }
        MovePeg(Side, 2, 121);
    }
    // The rings must come before the grain. Grain is red like the holes, so RingHoles would
    // otherwise put black round the streaks too.
    RingHoles(Left, Top, Right, Bottom);
    PaintGrain(Left + 1, Top + 1, Right - 1, Bottom - 1, true);
    // An inlay between the two sides and a notch between the groups of five.
    const int Middle = Left + BoardWidth / 2;
    Line(Middle, Top + 5, Middle, Bottom - 5, Yellow);
    for (int Group : {Group2, Group3, Group4, Group5, Group6}) {
        const int y = Group;
        // The two notches cover columns 14 to 44 and 76 to 106 of the 121, which leaves 14 columns
        // free at either side.
        for (int x : {Left + 14, Left + 76}) {
            Line(x, y - 1, x + 30, y - 1, Yellow);
        }
    }
}

void PaintShowTable() {
    const int Left = XShowTable, Top = YShowTable;
    // Right and Bottom are painted too, so the picture is one pixel wider and higher than the two
    // constants.
    const int Right = Left + ShowTableWidth, Bottom = Top + ShowTableHt;
    // A label's height and one pixel for the line below it.
    const int Step = CardLabelHt + 1;
    FillRect(Left, Top, Right, Bottom, Blue);

    // Light blue lines between the rows of labels inside a section.
    for (int Row = 1; Row < 4; Row++) {
        Line(XShowPlayerHand, Y15 - 1 + Row * Step, Right, Y15 - 1 + Row * Step, LightBlue);
    }
    for (int Row = 1; Row < 3; Row++) {
        Line(XShowPlayerHand, YPairs - 1 + Row * Step, Right, YPairs - 1 + Row * Step, LightBlue);
    }
    // White lines round the columns and the sections.
    for (int y : {Y15 - 1, YPairs - 1, YRuns - 1, YFlushes - 1, YNOBS - 1}) {
        Line(Left, y, Right, y, White);
    }
    for (int x : {XShowPlayerHand, XShowCribHand, XShowHouseHand}) {
        Line(x, Top, x, Bottom, White);
    }
    Frame(Left, Top, Right, Bottom, White);

    const int HeadingY = Top + 5;
    CentreText(XShowPlayerHand + 1, XShowCribHand - 1, HeadingY, "PLAYER", Yellow);
    CentreText(XShowCribHand + 1, XShowHouseHand - 1, HeadingY, "CRIB", Yellow);
    CentreText(XShowHouseHand + 1, Right - 1, HeadingY, "HOUSE", Yellow);
    CentreText(Left + 1, XShowPlayerHand - 1, HeadingY, "SHOW", LightBlue);

    struct Section {
        int TopY, BottomY;
        const char *Name, *Points;
    };
    // A section ends two pixels before the next one starts, because the white line takes the pixel
    // between. The last one ends just inside the frame.
    const Section Sections[] = {
        {Y15, YPairs - 2, "FIFTEENS", "2 EACH"}, {YPairs, YRuns - 2, "PAIRS", "2 EACH"},
        {YRuns, YFlushes - 2, "RUNS", "1 EACH"}, {YFlushes, YNOBS - 2, "FLUSH", "1 EACH"},
        {YNOBS, Bottom - 1, "NOBS", "1"},
    };
    for (const Section &s : Sections) {
        const int Middle = (s.TopY + s.BottomY) / 2;
        // The two lines of 8-pixel text fill Middle - 9 to Middle - 2 and Middle + 3 to Middle +
        // 10, a block of 20 pixels centred on the section.
        CentreText(Left + 1, XShowPlayerHand - 1, Middle - 9, s.Name, White);
        CentreText(Left + 1, XShowPlayerHand - 1, Middle + 3, s.Points, LightBlue);
    }
}

// The menu's rows that the picture holds, with the game's own captions (the game draws the rows
// below them).
void PaintMenu(int Left, int Top) {
    const MenuTable Rows = Menu();
    FillRect(Left, Top, Left + MenuWidth, Top + MenuHt, Cyan);
    Frame(Left, Top, Left + MenuWidth, Top + MenuHt, LightBlue);
    for (int Row = 0; Row < MenuHt / MenuDivision; Row++) {
        const int RowTop = Top + Row * MenuDivision;
        if (Row > 0) {
            Line(Left, RowTop, Left + MenuWidth, RowTop, LightBlue);
        }
        Text(Left + 4, RowTop + 4, Rows.Rows[Row].Caption, Blue);
    }
}

namespace {

// A card face turned by Degrees about the point (PivotX, PivotY), the card's foot centred
// Below pixels above that point.
void PaintTurnedCard(const Pixels &Face, int PivotX, int PivotY, int Below, double Degrees) {
    const double a = Degrees * Pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // The distance from the pivot to the card's far corners, plus a small margin, so the square
    // searched holds the card at any angle.
    const double Reach = std::hypot(Face.Width / 2.0, Face.Height + Below) + 2;
    for (int y = static_cast<int>(PivotY - Reach); y <= PivotY + Reach; y++) {
        for (int x = static_cast<int>(PivotX - Reach); x <= PivotX + Reach; x++) {
            // Back from the screen to the card: turn by -a about the pivot.
            const double dx = x + 0.5 - PivotX, dy = y + 0.5 - PivotY;
            // In card coordinates the pivot lies at half the width and Below pixels under the
            // foot. With no turn, the pixel row just above PivotY - Below gets v = Height - 0.5,
            // the card's last row.
            const double u = dx * c + dy * s + Face.Width / 2.0;
            const double v = -dx * s + dy * c + Face.Height + Below;
            if (u >= 0 && u < Face.Width && v >= 0 && v < Face.Height) {
                putpixel(x, y, Face.At(static_cast<int>(u), static_cast<int>(v)));
            }
        }
    }
}

// A long board lying across, with two tracks of thirty holes for each side and pegs in a few.
void PaintLyingBoard(int Left, int Top, int Right, int Bottom) {
    PaintWood(Left, Top, Right, Bottom, 10);
    const int Rows[4] = {Top + 12, Top + 22, Top + 40, Top + 50};
    const int Pegs[4] = {LightBlue, LightBlue, Yellow, Yellow};
    // Hole numbers of the pegs in each track; -1 matches no hole and leaves the track empty.
    const int PeggedAt[4][2] = {{7, 12}, {-1, -1}, {19, 23}, {-1, -1}};
    for (int Row = 0; Row < 4; Row++) {
        for (int Hole = 0; Hole < 30; Hole++) {
            // Holes are 8 apart in groups of five, and groups start 44 apart. Hole 7 is the third
            // of the second group, at 34 + 44 + 16 = 94.
            const int x = Left + 34 + Hole / 5 * 44 + Hole % 5 * 8;
            Disc(x, Rows[Row], 2, 2, Black);
            putpixel(x, Rows[Row], Red);
            if (Hole == PeggedAt[Row][0] || Hole == PeggedAt[Row][1]) {
                Oval(x, Rows[Row], 3, 3, Pegs[Row], Black);
            }
        }
    }
    // The start and game holes at the ends.
    for (int Row = 0; Row < 4; Row += 2) {
        Oval(Left + 16, (Rows[Row] + Rows[Row + 1]) / 2, 3, 3, Pegs[Row], Black);
        Disc(Right - 16, (Rows[Row] + Rows[Row + 1]) / 2, 3, 3, Black);
        putpixel(Right - 16, (Rows[Row] + Rows[Row + 1]) / 2, Red);
    }
    Line(Left + 12, Top + 31, Right - 12, Top + 31, Yellow);
    PaintGrain(Left + 1, Top + 1, Right - 1, Bottom - 1, false);
}

} // namespace

void PaintTitleIcon(int Left, int Top, const std::vector<Pixels> &Fan) {
    FillRect(Left, Top, Left + IconWidth - 1, Top + IconHeight - 1, Cyan);
    const int PivotX = Left + IconWidth / 2, PivotY = Top + 232;
    const double Spread = 60.0;
    for (size_t i = 0; i < Fan.size(); i++) {
        // Spreads the cards evenly from -30 to 30 degrees: five cards stand at -30, -15, 0, 15 and
        // 30. A single card stands upright, which also avoids dividing by zero.
        const double Degrees = Fan.size() == 1 ? 0 : -Spread / 2 + Spread * i / (Fan.size() - 1);
        PaintTurnedCard(Fan[i], PivotX, PivotY, 58, Degrees);
    }
    // Painted last so that the board lies over the cards. Within the fan, later cards cover
    // earlier ones.
    PaintLyingBoard(Left + 6, Top + 196, Left + IconWidth - 7, Top + IconHeight - 4);
}

} // namespace tableart
