// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's record as a test sees the games go by, poll by poll, apart from the game's own
// counting: each point of the player's at the tone of its score, given to the show's hand or
// crib by the label on the message row and to the pegging otherwise; the hands by their dealt
// cards; a game won or lost by its win flags, and abandoned when the next begins or the program
// ends before it was won.
#include "core/record.h"

#include <vector>

namespace playertest {

class RecordLedger {
  public:
    void Poll(); // at every poll of the game, graphics or not
    // NEW GAME chosen by a click queued at this read: the next deal is a new game's, even of the
    // six cards of the last (a new game in the same second of the clock deals them again).
    void NewGameChosen();
    Record Expected(); // what the statistics file should hold now, the program ended

  private:
    struct Hand {
        int Six[7] = {};
        bool PlayerDeals = false, LaidAway = false;
        int Pegging = 0, Hand = 0, Crib = 0;
        BestCount ShownHand, ShownCrib;
    };
    void NewHand();
    void Abandon();
    void Score(int Points);

    Record Counts_;
    std::vector<Hand> Game_; // the hands of the game in play
    bool InProgress_ = false, WinSeen_ = false, NewGameChosen_ = false;
    unsigned long ChosenAtRead_ = 0; // the read that takes the click
    Level Played_ = Level::Standard;
    int LastTotal_ = 0;
};

} // namespace playertest
