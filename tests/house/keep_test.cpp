// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/keep.h"

#include "tests/support/cardnames.h"

#include <gtest/gtest.h>

namespace {

struct KeepCase {
    const char *Keep;
    int LayScore, RunLength, RunType;
};

TEST(FindtLayScore, ScoresTheFourKeptCards) {
    const KeepCase Cases[] = {
        {"5D 5H 5S 5C", 20, 0, 1}, // four fifteens and six pairs
        {"3D 4S 5H 5C", 8, 4, 2},  // double run of three and its pair
        {"5C 3D 5H 4S", 8, 4, 2},  // the same in another order
        {"3H 4H 5H 6H", 10, 4, 1}, // run of four, flush, one fifteen
        {"3H 4S 5H 6C", 6, 4, 1},  //
        {"QH KH AH 2H", 4, 0, 1},  // the ace is only low: the flush alone
        {"2S 4S 7S 9S", 6, 0, 1},  // flush and a fifteen
        {"JH 5C 2D 8S", 4, 0, 1},  // J + 5 and 5 + 2 + 8; no nobs without a starter
        {"2D 4H 6S 8C", 0, 0, 1},  //
        {"2D 3S 4H 9C", 5, 3, 1},  // run of three and 2 + 4 + 9
        {"9C 2D 3S 4H", 5, 3, 1},  //
    };
    for (const auto &Case : Cases) {
        int Keep[5], Lay2[3] = {0, Cd("KD"), Cd("KS")};
        Put(Keep, Case.Keep);
        int LayScore = -1, WithDiscards = -1, RunLength = -1, RunType = -1;
        FindtLayScore(Keep, &LayScore);
        FindLayScore(Keep, Lay2, &WithDiscards);
        FindLayRuns(Keep, &RunLength, &RunType);
        EXPECT_EQ(LayScore, Case.LayScore) << Case.Keep;
        EXPECT_EQ(WithDiscards, Case.LayScore) << Case.Keep << ": the discards do not count";
        EXPECT_EQ(RunLength, Case.RunLength) << Case.Keep;
        EXPECT_EQ(RunType, Case.RunType) << Case.Keep;
    }
}

TEST(FindtLayScore, NoCardInAPlaceScoresNothing) {
    struct {
        int Keep[5];
        int LayScore;
    } Cases[] = {
        {{0, Cd("5D"), Cd("5H"), 53, Cd("TS")}, 6}, // two fifteens and the pair remain
        {{0, 53, Cd("3H"), Cd("4H"), Cd("5H")}, 3}, // the run remains, the flush goes
        {{0, Cd("3H"), Cd("4H"), Cd("5H"), 53}, 3},
    };
    for (const auto &Case : Cases) {
        int Keep[5];
        std::copy(Case.Keep, Case.Keep + 5, Keep);
        int LayScore = -1;
        FindtLayScore(Keep, &LayScore);
        EXPECT_EQ(LayScore, Case.LayScore) << Names(Keep, 4);
    }
}

} // namespace
