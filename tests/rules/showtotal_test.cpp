// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The fast show total against the detailed count of the show, on every hand there is.
#include "rules/showtotal.h"

#include "tests/support/cardnames.h"
#include "tests/support/showcount.h"
#include "tools/cribtool/everyhand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A build may check only the fours whose codes add up to a multiple of this.
#ifndef EVERY_NTH_FOUR
#define EVERY_NTH_FOUR 1
#endif

// Compares two fast ways to total a show, a table over all starters and a single call, with the
// detailed count. CheckEveryHand walks the fours of the deck, tries each starter left and tallies
// mismatches in one Verdict per part, which it then adds up. The tests run this under hand and
// crib rules and check a few fixed hands besides.
struct Verdict {
    long long Hands = 0, Wrong = 0;
    std::string FirstWrong;
};

Verdict CheckEveryHand(int WhichHand) {
    auto Parts = ForEveryFour<Verdict>([WhichHand](const int *Four, Verdict &Mine) {
        if ((Four[1] + Four[2] + Four[3] + Four[4]) % EVERY_NTH_FOUR != 0) {
            return;
        }
        // The table is made from the four cards alone, with position 5 still 0; the starter goes
        // there only for the detailed count.
        int Hand[6] = {0, Four[1], Four[2], Four[3], Four[4]};
        StarterTable Table;
        MakeStarterTable(WhichHand, Hand, &Table);
        for (int Starter = 1; Starter <= 52; Starter++) {
            // A card of the four cannot be turned up, which leaves 48 starters.
            if (Starter == Hand[1] || Starter == Hand[2] || Starter == Hand[3] ||
                Starter == Hand[4]) {
                continue;
            }
            Mine.Hands++;
            Hand[5] = Starter;
            const int Detailed = DetailedShowCount(WhichHand, Hand);
            const int ByTable = Table.Points[Starter];
            const int OneHand = ShowTotal(WhichHand, Hand, Starter);
            // The increment runs only on a mismatch, so each one is counted but the text is built
            // just for the first of this part.
            if ((ByTable != Detailed || OneHand != Detailed) && Mine.Wrong++ == 0) {
                Mine.FirstWrong = Names({Hand[1], Hand[2], Hand[3], Hand[4]}) + " with " +
                                  Name(Starter) + ": table " + std::to_string(ByTable) +
                                  ", one hand " + std::to_string(OneHand) + ", detailed " +
                                  std::to_string(Detailed);
            }
        }
    });
    Verdict Total;
    for (const Verdict &Part : Parts) {
        Total.Hands += Part.Hands;
        Total.Wrong += Part.Wrong;
        // Parts without a mismatch have an empty text and are passed over.
        if (Total.FirstWrong.empty()) {
            Total.FirstWrong = Part.FirstWrong;
        }
    }
    return Total;
}

TEST(ShowTotal, EqualsTheDetailedCountOnEveryHand) {
    for (int WhichHand : {1, 2}) {
        Verdict Result = CheckEveryHand(WhichHand);
        const char *Rules = WhichHand == 2 ? "crib rules" : "hand rules";
        if (EVERY_NTH_FOUR == 1) {
            // 270725 fours times 48 starters.
            EXPECT_EQ(Result.Hands, 12994800) << Rules;
        } else {
            // How many sums divide evenly is not worked out, so half the expected share is enough:
            // for 10, more than 649740 hands.
            EXPECT_GT(Result.Hands, 12994800 / EVERY_NTH_FOUR / 2) << Rules;
        }
        EXPECT_EQ(Result.Wrong, 0) << Rules << ", first: " << Result.FirstWrong;
    }
}

// The hands whose flush and nobs only the starter's suit decides, in any order of the four.
TEST(ShowTotal, FlushAndNobsFollowTheStartersSuit) {
    struct {
        const char *Hand;
        int WhichHand, Points;
    } Cases[] = {
        {"2H 4H 6H 8H KS", 1, 4}, {"2H 4H 6H 8H KS", 2, 0}, {"8H 2H 6H 4H TH", 2, 5},
        {"JH 2S 4D 6C 9H", 3, 5}, {"2S 4D 6C 9H JH", 1, 4}, {"5D 5H 5C JS 5S", 2, 29},
    };
    for (const auto &Case : Cases) {
        std::vector<int> Cards = Cds(Case.Hand);
        // Code 3 is held to the hand rules like code 1, as the nobs case shows.
        EXPECT_EQ(ShowTotal(Case.WhichHand, Cards.data(), Cards[5]), Case.Points) << Case.Hand;
    }
}

} // namespace
