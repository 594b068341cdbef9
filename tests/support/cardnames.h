// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Card codes written as players write them, for readable test tables: "5H", "TC", "JS", "AD".
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "core/score.h"
#include "platform/headless.h"

inline int Cd(const std::string &Name) {
    const std::string Ranks = "A23456789TJQK", Suits = "DHSC";
    return static_cast<int>(Ranks.find(Name[0]) + 1 + 13 * Suits.find(Name[1]));
}

// "5H TC" -> {0, 18, 49}: position 0 unused, as in the game's arrays.
inline std::vector<int> Cds(const std::string &Names) {
    std::vector<int> Cards{0};
    std::istringstream In(Names);
    for (std::string Name; In >> Name;) {
        Cards.push_back(Cd(Name));
    }
    return Cards;
}

inline std::string Name(int Card) {
    if (Card < 1 || Card > 52) {
        return "?" + std::to_string(Card);
    }
    return {"A23456789TJQK"[(Card - 1) % 13], "DHSC"[(Card - 1) / 13]};
}

// Cards as "5H TC".
inline std::string Names(const std::vector<int> &Cards) {
    std::string Text;
    for (int Card : Cards) {
        Text += (Text.empty() ? "" : " ") + Name(Card);
    }
    return Text;
}

// Positions 1..Num of a card array, as "5H TC".
inline std::string Names(const int *Cards, int Num) {
    return Names(std::vector<int>(Cards + 1, Cards + 1 + std::max(Num, 0)));
}

// Copies "5H TC ..." into positions 1.. of a game array and returns the number of cards.
inline int Put(int *Array, const std::string &Cards) {
    std::vector<int> Codes = Cds(Cards);
    for (size_t i = 1; i < Codes.size(); i++) {
        Array[i] = Codes[i];
    }
    return static_cast<int>(Codes.size()) - 1;
}

// The series of the play so far, in the order played, with its count.
inline void SetSeries(const std::string &Cards) {
    NumCountEntries = Put(CountArray, Cards);
    CountTot = 0;
    for (int i = 1; i <= NumCountEntries; i++) {
        CountTot += Convert10ToActualValue(CountArray[i]);
    }
}

// Every UpdateScore that moves a total is seen at the pause of its tone, with the total already
// raised: the log lists the awards in order as {side, points}.
struct Award {
    int Side, Points;
    bool operator==(const Award &) const = default;
};

class ScoreLog {
  public:
    ScoreLog() {
        headless::Reset();
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 0;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
        Tone = 2200;
        ScreenColor = 3;
        headless::SetPollCallback([this] { Look(); });
    }
    ~ScoreLog() {
        headless::SetPollCallback(nullptr);
    }
    const std::vector<Award> &Awards() {
        Look();
        return Log;
    }
    void Clear() {
        Look();
        Log.clear();
    }

  private:
    void Look() {
        if (HTotScore != LastH) {
            Log.push_back({1, HTotScore - LastH});
        }
        if (PTotScore != LastP) {
            Log.push_back({3, PTotScore - LastP});
        }
        LastH = HTotScore;
        LastP = PTotScore;
    }
    std::vector<Award> Log;
    int LastH = 0, LastP = 0;
};

inline std::ostream &operator<<(std::ostream &Out, const Award &A) {
    return Out << "{" << A.Side << ", " << A.Points << "}";
}
