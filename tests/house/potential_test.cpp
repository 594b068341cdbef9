// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/potential.h"

#include "tests/support/cardnames.h"

#include <gtest/gtest.h>

namespace {

// Checks how spare cards are split into those with potential and the rest. PartitionHand sorts a
// hand into suits, the stretch finders take cards whose ranks lie close together, and Find2Pot
// gives the final split. The arrays start at index 1 and carry their counts beside them.
struct PotentialCase {
    const char *Cards, *WithPotential, *Without;
};

TEST(Find2Pot, SortsSpareCardsByPotential) {
    // In 2D 5D 9D AC 2C 7H the touching clubs come out first, then 2D 5D with two ranks missing
    // between them. 9D is too far from 5D and 7H is alone in its suit, so both stay behind.
    const PotentialCase Cases[] = {
        {"5D 6D 7D", "5D 6D 7D", ""},       // touching ranks
        {"7D 6D", "6D 7D", ""},             // falling: no stretch, but one suit
        {"KD AH", "KD AH", ""},             // codes run on across the suits
        {"2D 4D 4S", "2D 4D", "4S"},        // one rank missing
        {"TD TH TS TC", "", "TD TH TS TC"}, // pairs are no potential here
        {"TC TS TH TD", "", "TD TH TS TC"}, // left in suit order
        {"2D 5D 9D AC 2C 7H", "AC 2C 2D 5D", "9D 7H"},
        {"4S 2D 4D 4H 6C 6D", "2D 4D", "6D 4H 4S 6C"},
        {"QH TD 2D 4H 6S 8C", "2D TD 4H QH", "6S 8C"},
        {"KC QC 2D", "QC KC", "2D"},
        {"5D 6D QD AH", "5D 6D QD AH", ""}, // two single cards: the one-hole stretch
    };
    for (const auto &Case : Cases) {
        int Irrelevant[7], Is2[7], NumIs2 = -1;
        // Irrelevant goes in holding the whole set and comes back holding what is left, with its
        // count changed to match.
        int NumIrrelevant = Put(Irrelevant, Case.Cards);
        Find2Pot(Irrelevant, &NumIrrelevant, Is2, &NumIs2);
        EXPECT_EQ(Names(Is2, NumIs2), Case.WithPotential) << Case.Cards;
        EXPECT_EQ(Names(Irrelevant, NumIrrelevant), Case.Without) << Case.Cards;
    }
}

TEST(StretchFinders, AppendStretchesAndLoneCards) {
    using Finder = void (*)(int *, int *, int *, int, int *, int *);
    // The finders differ in the step they follow: 1, 2 or 3 ranks. The cards must rise, since 6D
    // 5D is not seen as a stretch. A D 4 7 9 Q gives two stretches, A 4 7 and 9 Q, written one
    // after the other.
    struct {
        Finder Find;
        const char *Cards, *Stretches, *Lone;
    } Cases[] = {
        {Extract2Straight, "5D 6D 9D TD JD 3H", "5D 6D 9D TD JD", "3H"},
        {Extract2Straight, "6D 5D", "", "6D 5D"},
        {Extract2Straight, "KD", "", "KD"},
        {Extract2HoleStrght, "3D 5D 7D 8D", "3D 5D 7D", "8D"},
        {Find22Holes, "AD 4D 7D 9D QD", "AD 4D 7D 9D QD", ""},
        {Find22Holes, "AD 4D 8D", "AD 4D", "8D"},
    };
    for (const auto &Case : Cases) {
        // Both outputs start with one card in them, which shows that the finders append and do not
        // start again at index 1.
        int U[7], M[9] = {0, Cd("KS")}, Lone[9] = {0, Cd("KH")};
        int NumM = 1, NumLone = 1; // what is there already stays
        int NumU = Put(U, Case.Cards);
        Case.Find(Lone, &NumLone, U, NumU, M, &NumM);
        EXPECT_EQ(Names(M, NumM), "KS" + std::string(*Case.Stretches ? " " : "") + Case.Stretches)
            << Case.Cards;
        EXPECT_EQ(Names(Lone, NumLone), "KH" + std::string(*Case.Lone ? " " : "") + Case.Lone)
            << Case.Cards;
    }
}

TEST(PartitionHand, SortsEachSuitAndSkipsNonCards) {
    int Hand[8] = {0, Cd("KD"), Cd("3C"), 53, Cd("2D"), Cd("9H"), 0, Cd("AC")};
    // The counts start at -1 so that a suit without cards must still be written as 0, as spades
    // are here.
    int D[8], H[8], S[8], C[8], ND = -1, NH = -1, NS = -1, NC = -1;
    PartitionHand(Hand, 7, D, H, S, C, &ND, &NH, &NS, &NC);
    EXPECT_EQ(Names(D, ND), "2D KD");
    EXPECT_EQ(Names(H, NH), "9H");
    EXPECT_EQ(NS, 0);
    EXPECT_EQ(Names(C, NC), "AC 3C");
}

} // namespace
