// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The counting of the player's record as a game is played: the game's own points as they pass
// through UpdateScore and the show, gathered hand by hand, and added to the statistics file when
// the game ends. A game left unfinished is counted as abandoned, and nothing else of it.
#include "core/record.h"

#include <cstdint>

enum class Phase { None, Pegging, Hand, Crib };

// One hand of the player's, from its lay-away to the end of its show.
struct HandTally {
    bool Begun = false;
    bool PlayerDeals = false;
    int Six[7] = {};         // positions 1..6: the player's six cards, the two laid away last
    Phase Now = Phase::None; // where the player's points go
    int Pegging = 0, Hand = 0, Crib = 0;
    BestCount ShownHand, ShownCrib; // the player's hand and own crib once turned up
    bool GapKnown = false;
    std::int64_t Gap = 0; // how far the lay-away was from the adviser's best, 1/NumCribs points
};

// The game in play.
struct GameTally {
    bool InProgress = false;
    Level Played = Level::Standard;
    LevelRecord Hands; // the hands finished in this game
    HandTally ThisHand;
};
extern GameTally ThisGame;

// The hooks in the game's cycle.
void TallyGameStart(); // a game begins (one still in progress was abandoned)
void TallyHandStart(); // both sides have laid away
void TallyPoints(int WhichPlayer, int AddScore);
void TallyShowCount(int WhichPlayer); // a hand of the show is about to be counted
void TallyHandEnd();  // the hand is over (not cut short by NEW GAME); it may end the game
void TallyGameLeft(); // the program ends: a game in progress is abandoned

// The adviser's value of the lay-away, worked out once a hand (the show's first pause does it).
void SettleLayAwayGap();

// What a finished hand counts; the counts of hands added to others; a finished game's result.
LevelRecord CountsOf(const HandTally &Hand);
void AddHands(LevelRecord &Counts, const LevelRecord &Hands);
void AddGameResult(LevelRecord &Counts, int PlayerTotal, int HouseTotal);
