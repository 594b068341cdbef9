// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A monkey at the table: random clicks and keys, most of them on the places a player would
// choose at that moment, some anywhere and with any buttons, while every poll of the headless
// backend checks the game's invariants.
#include "invariants.h"

#include "display/layout.h"
#include "tests/support/random.h"

#include <deque>
#include <map>
#include <string>

namespace monkey {

struct RunResult {
    std::string Failure; // empty when the run kept every rule and ended with EXIT GAME
    std::map<std::string, int> Seen;
    int Games = 0, PlayerWins = 0, Hands = 0, Scores = 0;
    unsigned long VirtualMs = 0;
};

// One program run from its start to EXIT GAME: a game or more, with whatever else the monkey
// tries on the way. The seed fixes the monkey's choices and the game's clock, so the run repeats.
RunResult PlayRun(unsigned Seed);

class Monkey {
  public:
    explicit Monkey(unsigned Seed);
    void Poll(); // the headless poll callback
    // The wait from which the run of this seed gives up a game with NEW GAME.
    static const char *MissionOf(unsigned Seed);

    Invariants Checks;
    std::map<std::string, int> Seen;
    std::deque<std::string> Trace; // the latest actions, for a failure report

  private:
    enum class Phase { TitlePage, LayAway, Play, Other };

    bool Chance(double p) {
        return Rng_.Chance(p);
    }
    int Between(int low, int high) {
        return Rng_.Between(low, high);
    }

    bool Chaotic() const;
    bool PursueMission();
    Phase CurrentPhase() const;
    std::string PhaseName() const;
    void Note(const std::string &what);

    void Act();
    void TypeKey();
    void ActInMenu(int XMenu, int YMenu);
    void ActAtTable();
    void ActLayingAway();
    void ActPlaying();
    void ActRearranging();
    int BestLayAwayPosn() const;
    static int PlayPoints(int Card);

    void Click(int x, int y, const std::string &what, int Buttons = -1);
    bool ByKey(); // whether this action is given as its key instead of a click
    void Type(int Code, const std::string &what);
    void ClickButton(TableButton Button, const std::string &what);
    void ClickCard(int Posn, const std::string &what);
    void ClickAnywhere();
    void Idle();

    static constexpr int MissionActions = 8000; // then the run ends without its NEW GAME
    static constexpr int MaxActions = 20000;    // then the run ends without a finished game

    support::Random Rng_;
    const char *Mission_;
    bool MissionDone_ = false;
    int ChaoticActions_; // the run's first actions are chaotic ones
    int Actions_ = 0;
    unsigned long NextActionMs_ = 0;
    bool Finishing_ = false;
    int CardsAtPlayPress_ = 0;
};

} // namespace monkey
