// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/play.h"

#include "core/gamestate.h"
#include "rules/pegging.h"

#include <algorithm>

namespace {

// Plays the pegging of one hand on a PlayState alone. StartPlay copies in both hands; LayCard then
// moves one card of side ToLay into the series, scores it and calls Advance, which gives the
// choice to a side that can lay or settles goes and the last card itself. A caller repeats LayCard
// until ToLay is -1. Card arrays count from position 1, so position 0 is never filled.
void NewSeries(PlayState &State) {
    State.NumEntries = 0;
    State.Count = 0;
}

// A side that holds cards but none that fits says go: its cards count more than 31 - Count.
void NoteGo(PlayState &State, int Side) {
    if (State.NumCards[Side] > 0) {
        // A go at Count 25 shows cards of 7 or more, since 32 - 25 = 7; max keeps a stronger bound
        // from an earlier go.
        State.Least[Side] = std::max(State.Least[Side], 32 - State.Count);
    }
}

// After side Laid's card: the side to choose next, scoring what comes without a choice.
void Advance(PlayState &State, int Laid) {
    int Next = 1 - Laid;
    for (;;) {
        if (State.NumCards[0] == 0 && State.NumCards[1] == 0) {
            if (State.NumEntries > 0) { // the last card (31 has been scored already)
                State.Points[State.LastLaid] += SeriesEndPoints(State.Count);
            }
            State.ToLay = -1;
            return;
        }
        if (CanLay(State, Next)) {
            State.ToLay = Next;
            return;
        }
        NoteGo(State, Next);
        if (CanLay(State, 1 - Next)) {
            State.ToLay = 1 - Next;
            return;
        }
        NoteGo(State, 1 - Next);
        State.Points[State.LastLaid] += SeriesEndPoints(State.Count); // the go
        NewSeries(State);
        // With Count back at 0 the other side leads, or the same side again if the other has no
        // cards left.
        Next = 1 - State.LastLaid;
    }
}

} // namespace

PlayState StartPlay(const int *First, int NumFirst, const int *Second, int NumSecond, int Lead) {
    PlayState State;
    std::copy(First + 1, First + 1 + NumFirst, State.Cards[0] + 1);
    std::copy(Second + 1, Second + 1 + NumSecond, State.Cards[1] + 1);
    State.NumCards[0] = NumFirst;
    State.NumCards[1] = NumSecond;
    State.ToLay = Lead;
    // An empty leading hand passes the lead, and two empty hands end the play at once.
    if (!CanLay(State, Lead)) {
        State.ToLay = CanLay(State, 1 - Lead) ? 1 - Lead : -1;
    }
    return State;
}

bool CanLay(const PlayState &State, int Side) {
    for (int i = 1; i <= State.NumCards[Side]; i++) {
        if (FitsCount(State.Cards[Side][i], State.Count)) {
            return true;
        }
    }
    return false;
}

void LayCard(PlayState &State, int Posn) {
    const int Side = State.ToLay;
    int *Cards = State.Cards[Side];
    const int Card = Cards[Posn];
    // Closes the gap: laying position 2 of 4 moves 3 and 4 down to 2 and 3. NumCards must still
    // hold the old number here.
    std::copy(Cards + Posn + 1, Cards + State.NumCards[Side] + 1, Cards + Posn);
    State.NumCards[Side]--;
    State.Series[++State.NumEntries] = Card;
    State.Laid[++State.NumLaid] = Card;
    State.Count += Convert10ToActualValue(Card);
    State.LastLaid = Side;
    State.Points[Side] += CardPoints(State.Series, State.NumEntries, State.Count);
    // The series is cleared before Advance runs, or a 31 made with the very last card would be
    // paid twice.
    if (State.Count == 31) {
        State.Points[Side] += SeriesEndPoints(State.Count);
        NewSeries(State);
    }
    Advance(State, Side);
}
