// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The monkey's runs: each must keep the game's rules at every poll and end with EXIT GAME. The
// runs are spread over shards, one test each, that ctest runs side by side.
//   CRIBBAGE_MONKEY_GAMES=n       plays n runs (300 by default), each to the end of a game or more
//   CRIBBAGE_MONKEY_FIRST_SEED=n  the seed of the first run (1 by default)
//   CRIBBAGE_MONKEY_SEED=n        replays the run of seed n alone
#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr unsigned NumShards = 8;

unsigned EnvNumber(const char *name, unsigned fallback) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

struct Totals {
    int Runs = 0, Games = 0, PlayerWins = 0, Hands = 0, Scores = 0;
    std::map<std::string, int> Seen;

    void Add(const monkey::RunResult &r) {
        Runs++;
        Games += r.Games;
        PlayerWins += r.PlayerWins;
        Hands += r.Hands;
        Scores += r.Scores;
        for (const auto &[what, n] : r.Seen) {
            Seen[what] += n;
        }
    }
    void Print() const {
        std::printf("%d runs, %d games completed (%d won by PLAYER), %d hands, %d scores\n", Runs,
                    Games, PlayerWins, Hands, Scores);
        for (const auto &[what, n] : Seen) {
            std::printf("  %7d  %s\n", n, what.c_str());
        }
    }
};

class MonkeyShard : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyShard, RunsKeepEveryRule) {
    const unsigned shard = GetParam();
    const unsigned replay = EnvNumber("CRIBBAGE_MONKEY_SEED", 0);
    const unsigned first = replay != 0 ? replay : EnvNumber("CRIBBAGE_MONKEY_FIRST_SEED", 1);
    const unsigned runs = replay != 0 ? 1 : EnvNumber("CRIBBAGE_MONKEY_GAMES", 300);
    if (replay != 0 && shard != 0) {
        GTEST_SKIP() << "replaying seed " << replay << " in shard 0";
    }
    Totals totals;
    const unsigned step = replay != 0 ? 1 : NumShards;
    for (unsigned seed = first + (replay != 0 ? 0 : shard); seed < first + runs; seed += step) {
        const monkey::RunResult run = monkey::PlayRun(seed);
        totals.Add(run);
        if (!run.Failure.empty()) {
            ADD_FAILURE() << "seed " << seed << " (replay: CRIBBAGE_MONKEY_SEED=" << seed
                          << "): " << run.Failure;
        }
    }
    totals.Print();
    if (replay != 0 || totals.Runs < 16) {
        return;
    }
    // Enough runs to have been everywhere: a monkey stuck somewhere would keep the rules too.
    EXPECT_GE(totals.Games, totals.Runs * 3 / 4) << "too few games played to their end";
    const std::string reached[] = {
        "LAY AWAY CARDS",
        "a card to lay away",
        "PLAY A CARD",
        "a card to play",
        "PLAY A CARD to end the turn",
        "GO",
        "GO choosing a card",
        "REARRANGE CARDS to end rearranging",
        "a card to rearrange",
        "SHOW: close the show table",
        "SHOW in the show",
        "menu: closed with the MENU button",
        "menu: SOUND ON/OFF",
        "menu: a row with another button",
        "menu: EXIT GAME",
        "key on the instructions screen",
        "key on the top ten screen",
        "click with buttons 3",
        "click held a second or more",
        "poll checked in a wait",
    };
    for (const std::string &what : reached) {
        EXPECT_GT(totals.Seen[what], 0) << "no run went through: " << what;
    }
    for (unsigned seed = first + shard; seed < first + runs; seed += NumShards) {
        const std::string newGame =
            std::string("menu: NEW GAME from the ") + monkey::Monkey::MissionOf(seed);
        EXPECT_GT(totals.Seen[newGame], 0) << "no run went through: " << newGame;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyShard, ::testing::Range(0u, NumShards));

} // namespace
