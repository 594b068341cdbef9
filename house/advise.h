// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What each lay-away of six cards is worth on average, from the user's seat.
#include <string>
#include <vector>

// The other cards a lay-away meets: 46 starters for the kept four; for the crib, every two of
// the 46 unseen cards as the other side's, with every one of the 44 starters left.
constexpr int NumStarters = 46, NumCribs = 1035 * 44;

struct LayAwayValue {
    int Discard[3];       // positions 1, 2: the two cards laid away, in the order given
    int Keep[5];          // positions 1 to 4: the four kept, in the order given
    long long HandPoints; // the kept four over every starter, hand rules
    long long CribPoints; // the crib over every crib, crib rules
    bool House;           // the lay-away the house's own rule chooses in the user's seat
};

// The net in 1/NumCribs points: hand + crib when the user deals (own crib), hand - crib else.
long long NetPoints(const LayAwayValue &Value, bool UserDeals);

// Six cards (Six positions 1 to 6, all different): the 15 lay-aways, best net first; ties keep
// the order of the positions laid away, (1,2), (1,3) .. (5,6). Changes nothing of the game.
std::vector<LayAwayValue> AdviseLayAway(const int *Six, bool UserDeals);
// The same, without marking the house's choice: reads and writes no global (House stays false).
std::vector<LayAwayValue> RankLayAways(const int *Six, bool UserDeals);

// An average, Points / Divisor, in hundredths rounded half away from zero, and as it is written
// with two decimals ("16.78", "-1.05").
long long InHundredths(long long Points, long long Divisor);
std::string HundredthsText(long long Hundredths);
std::string TwoDecimals(long long Points, long long Divisor);
