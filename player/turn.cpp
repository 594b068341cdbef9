// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "player/turn.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "player/fankeys.h"
#include "player/hint.h"

namespace {

// Tracks which of the player's waits is running and clears up the aids shown during it. BeginTurn
// and EndTurn bracket a wait, and both work on the shared Aids. Refuse stores there what
// WriteAside returned, until TableUsed or EndTurn takes it back.
struct TurnAids {
    Turn Current = Turn::None;
    int Refusal = 0; // the aside that says why a key was refused, while it is shown
};
TurnAids Aids;

bool TableShown() {
    return !(NewSession == 1 && InGame == 0);
}

void TakeBackRefusal() {
    if (Aids.Refusal != 0) {
        HideCursor();
        TakeBackAside(Aids.Refusal);
        ShowCursor();
        Aids.Refusal = 0;
    }
}

} // namespace

void BeginTurn(Turn Which) {
    ForgetHint(); // one left by a turn that never ended
    Aids = {Which, 0};
}

void EndTurn() {
    if (TableShown()) {
        HideCursor();
        EraseHint();
        ShowCursor();
        HideFanKeys();
        TakeBackRefusal();
    } else {
        // Erasing would draw on a screen that no longer shows the table, so the aids' records are
        // just dropped.
        ForgetHint();
        ForgetFanKeys();
        ForgetAside();
    }
    Aids = {};
}

Turn CurrentTurn() {
    return Aids.Current;
}

int FanSize() {
    switch (Aids.Current) {
    case Turn::LayAway:
        return NumPlayerCards;
    case Turn::Play:
        return TNumPlayerCards;
    default:
        return 0;
    }
}

void TableUsed(bool ByKey) {
    KeysInUse(ByKey);
    TakeBackRefusal();
}

void Refuse(const TableChoice &Choice, const std::string &Why) {
    if (!Choice.ByKey || (Aids.Current != Turn::LayAway && Aids.Current != Turn::Play)) {
        return;
    }
    HideCursor();
    // This overwrites the stored value, so an earlier refusal has to be taken back first, as
    // TableUsed does.
    Aids.Refusal = WriteAside(Why.c_str());
    ShowCursor();
}

void ResetTableAids() {
    Aids = {};
    ForgetHint();
    KeysInUse(false);
    ForgetFanKeys();
}
