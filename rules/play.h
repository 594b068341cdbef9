// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The play of a hand off the table: who lays next, go, 31 and the last card, each card scored by
// the game's own pegging rules (rules/pegging.h). The two sides are 0 and 1. Reads and writes no
// global of the game.

struct PlayState {
    int Cards[2][5] = {}; // positions 1..NumCards[Side]: each side's unplayed cards
    int NumCards[2] = {};
    int Series[9] = {}; // positions 1..NumEntries: the current series, in the order laid
    int NumEntries = 0;
    int Count = 0;
    int Laid[9] = {}; // positions 1..NumLaid: every card laid in this hand, in order
    int NumLaid = 0;
    int ToLay = 0;         // the side to choose a card next; -1 when the play is over
    int LastLaid = -1;     // the side that laid the last card of the series
    int Least[2] = {1, 1}; // what each side's goes showed: every card it holds counts this or more
    int Points[2] = {};    // pegged in the play so far
};

// A play of the cards in First and Second (positions 1..NumFirst, 1..NumSecond) for sides 0 and
// 1, with side Lead to lay first.
PlayState StartPlay(const int *First, int NumFirst, const int *Second, int NumSecond, int Lead);

// Whether side Side holds a card that fits the count.
bool CanLay(const PlayState &State, int Side);

// Side ToLay lays its card at Posn, which must fit. The card's points and whatever follows
// without a choice are scored (31, goes, the last card: all for that side), and ToLay names the
// side to choose next, one that has a card that fits, or -1 at the end of the play.
void LayCard(PlayState &State, int Posn);
