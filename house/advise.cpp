// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/advise.h"

#include "house/inseat.h"
#include "rules/showtotal.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

using CardSet = std::uint64_t; // bit c for card c

// The points of a table over every starter in Starters.
long long SumOver(const StarterTable &Table, CardSet Starters) {
    // Points is indexed by the card number itself, as the bits of Starters are, so entry c is
    // added exactly when bit c is set.
    long long Sum = 0;
    for (int Card = 1; Card <= 52; Card++) {
        if (Starters >> Card & 1) {
            Sum += Table.Points[Card];
        }
    }
    return Sum;
}

long long HandPoints(const int *Keep, CardSet Unseen) {
    StarterTable Table;
    MakeStarterTable(1, Keep, &Table);
    return SumOver(Table, Unseen);
}

// Crib[4] starts one above Crib[3], so each pair of unseen cards is counted once: 1035 pairs, each
// met by the 44 starters that remain once the pair itself is masked out of Unseen.
long long CribPoints(const int *Discard, CardSet Unseen) {
    int Crib[5] = {0, Discard[1], Discard[2]};
    long long Sum = 0;
    for (Crib[3] = 1; Crib[3] <= 52; Crib[3]++) {
        for (Crib[4] = Crib[3] + 1; Crib[4] <= 52; Crib[4]++) {
            CardSet Theirs = 1ull << Crib[3] | 1ull << Crib[4];
            if ((Unseen & Theirs) == Theirs) {
                StarterTable Table;
                MakeStarterTable(2, Crib, &Table);
                Sum += SumOver(Table, Unseen & ~Theirs);
            }
        }
    }
    return Sum;
}

} // namespace

long long NetPoints(const LayAwayValue &Value, bool UserDeals) {
    static_assert(NumCribs % NumStarters == 0);
    // HandPoints sums over 46 starters but CribPoints over 45540 cribs, so the hand is scaled by
    // 45540 / 46 = 990 before the two are combined. The static_assert keeps that division exact.
    long long Hand = Value.HandPoints * (NumCribs / NumStarters);
    return UserDeals ? Hand + Value.CribPoints : Hand - Value.CribPoints;
}

std::vector<LayAwayValue> RankLayAways(const int *Six, bool UserDeals) {
    CardSet Unseen = 0;
    for (int Card = 1; Card <= 52; Card++) {
        Unseen |= 1ull << Card;
    }
    for (int i = 1; i <= 6; i++) {
        Unseen &= ~(1ull << Six[i]);
    }
    std::vector<LayAwayValue> Values;
    for (int First = 1; First <= 5; First++) {
        for (int Second = First + 1; Second <= 6; Second++) {
            LayAwayValue Value{{0, Six[First], Six[Second]}, {}, 0, 0, false};
            for (int i = 1, Kept = 0; i <= 6; i++) {
                if (i != First && i != Second) {
                    Value.Keep[++Kept] = Six[i];
                }
            }
            Value.HandPoints = HandPoints(Value.Keep, Unseen);
            Value.CribPoints = CribPoints(Value.Discard, Unseen);
            Values.push_back(Value);
        }
    }
    // The pairs were built in position order, and the stable sort keeps that order among equal
    // nets, as the header promises.
    std::stable_sort(Values.begin(), Values.end(), [UserDeals](const auto &A, const auto &B) {
        return NetPoints(A, UserDeals) > NetPoints(B, UserDeals);
    });
    return Values;
}

std::vector<LayAwayValue> AdviseLayAway(const int *Six, bool UserDeals) {
    int House[3] = {};
    HouseLayAwayFor(Six, UserDeals, House); // as if the house held them in the user's seat
    std::vector<LayAwayValue> Values = RankLayAways(Six, UserDeals);
    for (LayAwayValue &Value : Values) {
        // minmax puts both pairs in ascending order, so the same two cards match whichever was
        // named first.
        Value.House =
            std::minmax(House[1], House[2]) == std::minmax(Value.Discard[1], Value.Discard[2]);
    }
    return Values;
}

long long InHundredths(long long Points, long long Divisor) {
    // Adding half the divisor before dividing rounds halves up, and working on the size makes
    // negatives mirror positives: 1 / 8 gives (200 + 8) / 16 = 13, and -1 / 8 gives -13.
    const long long Hundredths = (200 * (Points < 0 ? -Points : Points) + Divisor) / (2 * Divisor);
    return Points < 0 ? -Hundredths : Hundredths;
}

std::string HundredthsText(long long Hundredths) {
    const long long Size = Hundredths < 0 ? -Hundredths : Hundredths;
    char Text[32];
    // The sign is written apart from the digits because -5 / 100 is 0 in integers and would lose
    // it; -5 comes out as "-0.05".
    std::snprintf(Text, sizeof Text, "%s%lld.%02lld", Hundredths < 0 ? "-" : "", Size / 100,
                  Size % 100);
    return Text;
}

std::string TwoDecimals(long long Points, long long Divisor) {
    return HundredthsText(InHundredths(Points, Divisor));
}
