// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/score.h"

#include <initializer_list>

#include "core/gamestate.h"
#include "core/tally.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "platform/speaker.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "rules/pegging.h"

namespace {

// Keeps the two sides' totals and pegs on the crib board and sounds the tones. UpdateScore passes
// points to the tally, takes out the back peg, adds the points to the side's total and pegs the
// new one. The totals and peg flags are globals reached through SideOf, so both sides share the
// same steps. ResetCribBoard and ResetScoreTot only draw, going by the totals of the game before,
// so they have to run before those are cleared.
constexpr int GameHole = 121;

// Where one side's total and peg flags are kept, and the x of its total above the board.
struct SideScore {
    int *TotScore, *OldTotScore, *FirstPegHome, *SecondPegHome;
    int TotalDx;
};

const SideScore *SideOf(int WhichPlayer) {
    static const SideScore User{&PTotScore, &POldTotScore, &P1GameHole, &P2GameHole, 24};
    static const SideScore House{&HTotScore, &HOldTotScore, &H1GameHole, &H2GameHole, 88};
    if (WhichPlayer == PlayerSide) {
        return &User;
    }
    if (WhichPlayer == HouseSide) {
        return &House;
    }
    // UpdateScore draws nothing and adds to no total for a side without an entry here.
    return nullptr;
}

// Text is drawn without clearing what is behind it, so a total is wiped by writing the same number
// again in ScreenColor.
void WriteTotal(const SideScore &Side, int Color, int Total) {
    setcolor(Color);
    DisplayNumber(XCribBoardB + Side.TotalDx, YCribBoardB - 16, Total);
}

// The back peg leaves its hole: first the one in the game hole, then the one in the start hole,
// then always the peg standing at the previous total.
void TakeBackPeg(int WhichPlayer, const SideScore &Side) {
    // With both flags 1 and a total of 0, scoring 4, 2 and 3 empties the game hole, then hole 0,
    // then hole 4. The first branch leaves OldTotScore alone because the other peg still stands in
    // the start hole.
    if (*Side.SecondPegHome == 1) {
        MovePeg(WhichPlayer, HoleEmptied, GameHole);
        *Side.SecondPegHome = 0;
    } else if (*Side.FirstPegHome == 1) {
        MovePeg(WhichPlayer, HoleEmptied, 0);
        *Side.FirstPegHome = 0;
        *Side.OldTotScore = *Side.TotScore;
    } else {
        MovePeg(WhichPlayer, HoleEmptied, *Side.OldTotScore);
        *Side.OldTotScore = *Side.TotScore;
    }
}

int GroupY(int g) {
    // Index 0 is filler, as the groups count from 1; g has to be 1..6.
    const int Group[] = {0, Group1, Group2, Group3, Group4, Group5, Group6};
    return Group[g];
}

// The y of a hole on the outer (down) or inner (up) column, Lap 1..30 along that column.
int HoleY(int Lap, bool Inner) {
    // Lap 7 is hole 2 of the second group: Group2 + 20 on the way down, Group5 + 40 on the way up.
    int g = (Lap - 1) / 5 + 1;
    int k = Lap - 5 * (g - 1);
    if (Inner) {
        return GroupY(7 - g) + (6 - k) * HoleSpacing;
    }
    return GroupY(g) + k * HoleSpacing;
}

} // namespace

void UpdateScore(int WhichPlayer, int AddScore) {
    if (AddScore < 1) {
        return;
    }
    TallyPoints(WhichPlayer, AddScore);
    HideCursor();
    const SideScore *Side = SideOf(WhichPlayer);
    if (Side != nullptr) {
        TakeBackPeg(WhichPlayer, *Side);
        WriteTotal(*Side, ScreenColor, *Side->TotScore);
        *Side->TotScore += AddScore;
        MovePeg(WhichPlayer, PegIn, *Side->TotScore);
        // With Tone 0 this still waits 300 ms, unlike the signals below, which return at once.
        Beep(static_cast<unsigned>(Tone), 300);
        WriteTotal(*Side, 9, *Side->TotScore);
    }
    ShowCursor();
}

void MovePeg(int WhichPlayer, int Action, int Posn) {
    int Outer, Inner, PegColor;
    if (WhichPlayer == PlayerSide) {
        Outer = XCribBoardB + 20;
        Inner = XCribBoardB + 38;
        PegColor = 9;
    } else if (WhichPlayer == HouseSide) {
        Outer = XCribBoardB + Gap + 56;
        Inner = XCribBoardB + Gap + 38;
        PegColor = 14;
    } else {
        return;
    }
    if ((Action != PegIn && Action != HoleEmptied) || Posn < 0) {
        return;
    }
    int x, y;
    if (Posn == 0) {
        x = Outer;
        y = Group1 - 9;
    } else if (Posn >= GameHole) {
        x = Inner;
        y = Group1 - 9;
    } else {
        // Posn 37 and 97 both give Lap 37, the seventh hole up the inner column.
        int Lap = Posn > 60 ? Posn - 60 : Posn; // the second lap uses the same holes
        bool OnInner = Lap > 30;
        x = OnInner ? Inner : Outer;
        y = HoleY(OnInner ? Lap - 30 : Lap, OnInner);
    }
    int Color = Action == PegIn ? PegColor : 4;
    setcolor(Color);
    setfillstyle(SOLID_FILL, Color);
    fillellipse(x, y, HoleRadius, HoleRadius);
}

void ResetCribBoard() {
    HideCursor();
    // Old pegs go out before new ones go in: with a total still at 0, emptying last would wipe the
    // peg just put in the start hole.
    MovePeg(PlayerSide, HoleEmptied, POldTotScore);
    MovePeg(PlayerSide, HoleEmptied, PTotScore);
    MovePeg(PlayerSide, PegIn, 0);
    MovePeg(PlayerSide, PegIn, GameHole);
    MovePeg(HouseSide, HoleEmptied, HOldTotScore);
    MovePeg(HouseSide, HoleEmptied, HTotScore);
    MovePeg(HouseSide, PegIn, 0);
    MovePeg(HouseSide, PegIn, GameHole);
    ShowCursor();
}

void ResetScoreTot() {
    HideCursor();
    for (int WhichPlayer : {3, 1}) {
        const SideScore &Side = *SideOf(WhichPlayer);
        WriteTotal(Side, ScreenColor, *Side.TotScore);
        WriteTotal(Side, 9, 0);
    }
    ShowCursor();
}

void ResetCountTot() {
    HideCursor();
    ShowNewCountTot(0);
    ShowCursor();
}

void HouseWinsBeep() {
    if (Tone == 0) {
        return;
    }
    Beep(100, 100);
    Beep(300, 100);
}

void PlayerWinsBeep() {
    if (Tone == 0) {
        return;
    }
    Beep(450, 100);
    Beep(550, 100);
}

void AttentionBeep() {
    if (Tone == 0) {
        return;
    }
    Beep(1700, 190);
    delay(100);
    Beep(1700, 190);
}

void Beep(unsigned Frequency, unsigned Milliseconds) {
    sound(Frequency);
    delay(Milliseconds);
    nosound();
}
