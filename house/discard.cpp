// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/discard.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/expert.h"
#include "house/houseplay.h"
#include "house/keep.h"
#include "house/potential.h"
#include "platform/graphics.h"
#include "player/mouse.h"

// Chooses the two cards the house lays away and moves them from its hand to the crib. DoLayAwayH
// leads: at expert level it takes the answer from ExpertLayAway, otherwise from
// ChooseHouseLayCards, which scores the 15 ways to split the hand, collects the cards the best
// keep can spare, and picks among those by whose crib it is. The steps share HouseCards and the
// dealer as globals and pass CardsToLayArray along, where a later step may overwrite the pair an
// earlier one left. Card lists count from position 1.
static int IsAPair(int CardA, int CardB) {
    return Convert13ToActualValue(CardA) == Convert13ToActualValue(CardB);
}

static int IsAFifteen(int CardA, int CardB) {
    return Convert10ToActualValue(CardA) + Convert10ToActualValue(CardB) == 15;
}

// The hand positions of the two discards of each candidate, in the order they are tried; the
// first-named card goes to the crib first.
static constexpr int Candidates[15][2] = {{6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1},
                                          {5, 4}, {5, 3}, {5, 2}, {5, 1}, {4, 3},
                                          {4, 2}, {4, 1}, {2, 3}, {1, 3}, {1, 2}};

static void TakeCandidate(int *Lay2Array, int *OptScore, int *CardsToLayArray, int Score) {
    *OptScore = Score;
    CardsToLayArray[1] = Lay2Array[1];
    CardsToLayArray[2] = Lay2Array[2];
}

// Without a dealer it returns before writing to either output, so callers must set both
// beforehand. Otherwise the order of Candidates settles ties, since a later candidate has to score
// strictly more to replace the one held.
void FindOptScore(int *CardsToLayArray, int *OptScore) {
    if (WhoDeals() == Dealer::None) {
        return;
    }
    *OptScore = 0;
    for (int c = 0; c < 15; c++) {
        const int *Discards = Candidates[c];
        int Lay2Array[3] = {0, HouseCards[Discards[0]], HouseCards[Discards[1]]};
        int TempArray[5], NumKept = 0;
        for (int Posn = 1; Posn <= 6; Posn++) {
            if (Posn != Discards[0] && Posn != Discards[1]) {
                TempArray[++NumKept] = HouseCards[Posn];
            }
        }
        // The first candidate is stored without a comparison, so CardsToLayArray holds a real pair
        // even when no split scores above 0.
        if (c == 0) { // taken as it stands
            int LayScore;
            FindLayScore(TempArray, Lay2Array, &LayScore);
            TakeCandidate(Lay2Array, OptScore, CardsToLayArray, LayScore);
        } else if (WhoDeals() == Dealer::House) {
            FindDOptScore(TempArray, Lay2Array, OptScore, CardsToLayArray);
        } else {
            FindNDOptScore(TempArray, Lay2Array, OptScore, CardsToLayArray);
        }
    }
}

void FindDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray) {
    int LayScore;
    FindLayScore(TempArray, Lay2Array, &LayScore);
    if (LayScore > *OptScore) {
        TakeCandidate(Lay2Array, OptScore, CardsToLayArray, LayScore);
    }
}

// The player's crib: discards that give it a pair or a fifteen cost the candidate 2 points.
void FindNDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray) {
    int LayScore;
    FindLayScore(TempArray, Lay2Array, &LayScore);
    // A keep scored at 8 whose discards are a 5 and a ten counts as 6 here, and so loses to a
    // harmless split scored at 7. The deduction is 2 even if both tests could apply.
    if (IsAPair(Lay2Array[1], Lay2Array[2]) || IsAFifteen(Lay2Array[1], Lay2Array[2])) {
        LayScore -= 2;
    }
    if (LayScore > *OptScore) {
        TakeCandidate(Lay2Array, OptScore, CardsToLayArray, LayScore);
    }
}

// Lists the cards the house can spare: the two discards first, then each kept card whose absence
// leaves the score at OptScore. The count therefore runs from 2 to 6, and IrrelevantArray needs
// room for positions 1 to 6.
void FindIrrelevant(int *CardsToLayArray, int OptScore, int *IrrelevantArray, int *NumIrrelevant) {
    IrrelevantArray[1] = CardsToLayArray[1];
    IrrelevantArray[2] = CardsToLayArray[2];
    *NumIrrelevant = 2;
    int Kept[7], NumKept = NumHouseCards;
    for (int i = 1; i <= NumHouseCards; i++) {
        Kept[i] = HouseCards[i];
    }
    // The discards are taken out of a copy, so the hand itself stays whole until DoLayAwayH
    // removes the final choice. What remains in positions 1 to 4 is the keep.
    for (int k = 1; k <= 2; k++) {
        int Posn = 0;
        SearchForValue(Kept, NumKept, CardsToLayArray[k], &Posn);
        ShiftCardsArray(Kept, &NumKept, Posn);
    }
    for (int i = 1; i <= 4; i++) {
        int TempArray[5] = {0, Kept[1], Kept[2], Kept[3], Kept[4]};
        TempArray[i] = 53; // no card: the keep without this one
        int LayScore;
        FindtLayScore(TempArray, &LayScore);
        // If the keep scores 4 and still scores 4 without this card, the card adds nothing and
        // joins the list.
        if (LayScore == OptScore) {
            IrrelevantArray[++*NumIrrelevant] = Kept[i];
        }
    }
}

// Only counts of 3, 4 and 6 have a chooser. For any other count, or with no dealer, Choose stays
// null and the pair from FindOptScore stands; with a count of 2 that pair is the whole list.
void FindLayCards(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    using Choice = void (*)(int *, int *, int *);
    Choice Choose = nullptr;
    if (WhoDeals() == Dealer::House) {
        Choose = *NumIrrelevant == 3   ? Do3HDNumIrr
                 : *NumIrrelevant == 4 ? Do4HDNumIrr
                 : *NumIrrelevant == 6 ? Do6HDNumIrr
                                       : nullptr;
    } else if (WhoDeals() == Dealer::Player) {
        Choose = *NumIrrelevant == 3   ? Do3PDNumIrr
                 : *NumIrrelevant == 4 ? Do4PDNumIrr
                 : *NumIrrelevant == 6 ? Do6PDNumIrr
                                       : nullptr;
    }
    if (Choose) {
        Choose(IrrelevantArray, NumIrrelevant, CardsToLayArray);
    }
}

// After the potential analysis a card is named by its place in one of the two lists: P1, P2 ...
// the cards with potential, N1, N2 ... the cards without.
enum { N4 = -4, N3, N2, N1, P1 = 1, P2, P3, P4, P5, P6 };

enum Harm { HarmNothing, HarmFifteen, HarmPairOrFifteen };

// For one number of cards without potential: the pairs of cards to lay away, in order of
// preference; each but the last is taken only if its two cards are not what Avoid names.
struct PotentialRule {
    // Compared with the count as Find2Pot leaves it. A rule may name only cards that exist for its
    // count: of four spare cards with one lacking potential, P3 is the last P and N1 the only N.
    int NumWithout;
    Harm Avoid;
    int Choices[3][2]; // unused choices are {0, 0}
};

static int Harmful(Harm Avoid, int CardA, int CardB) {
    switch (Avoid) {
    case HarmNothing:
        return 0;
    case HarmFifteen:
        return IsAFifteen(CardA, CardB);
    case HarmPairOrFifteen:
        return IsAPair(CardA, CardB) || IsAFifteen(CardA, CardB);
    }
    return 0;
}

// Splits the spare cards with Find2Pot, then applies the first rule whose count matches. If no
// rule matches, CardsToLayArray keeps the pair it came with. The rule count is deduced from the
// array, so a table can grow without further changes.
template <int NumRules>
static void LayByPotential(const PotentialRule (&Rules)[NumRules], int *IrrelevantArray,
                           int *NumIrrelevant, int *CardsToLayArray) {
    int Is2Array[7], NumIs2;
    Find2Pot(IrrelevantArray, NumIrrelevant, Is2Array, &NumIs2);
    // The sign picks the list and the size the position: P2 is Is2Array[2], and N3, which is -3,
    // is IrrelevantArray[3].
    auto Card = [&](int Name) { return Name > 0 ? Is2Array[Name] : IrrelevantArray[-Name]; };
    for (const PotentialRule &Rule : Rules) {
        if (Rule.NumWithout != *NumIrrelevant) {
            continue;
        }
        for (int c = 0; c < 3; c++) {
            int CardA = Card(Rule.Choices[c][0]), CardB = Card(Rule.Choices[c][1]);
            // No card name is 0, so a 0 in the next choice marks the end. Testing c == 2 first
            // keeps Choices[3] from being read. The last choice skips the Avoid test, so a
            // matching rule always yields a pair.
            bool Last = c == 2 || Rule.Choices[c + 1][0] == 0;
            if (Last || !Harmful(Rule.Avoid, CardA, CardB)) {
                CardsToLayArray[1] = CardA;
                CardsToLayArray[2] = CardB;
                return;
            }
        }
    }
}

// The house's own crib: a pair or a fifteen among three spare cards goes in first.
void Do3HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    // The order is the preference: every pair is tried before any fifteen. With 5, 10, 5 the two
    // fives go in, although the first two cards already make fifteen.
    static constexpr struct {
        int (*Scores)(int, int);
        int First, Second;
    } Combinations[] = {{IsAPair, 1, 2},    {IsAPair, 1, 3},    {IsAPair, 2, 3},
                        {IsAFifteen, 1, 2}, {IsAFifteen, 1, 3}, {IsAFifteen, 3, 2}};
    for (const auto &Combination : Combinations) {
        int CardA = IrrelevantArray[Combination.First];
        int CardB = IrrelevantArray[Combination.Second];
        if (Combination.Scores(CardA, CardB)) {
            CardsToLayArray[1] = CardA;
            CardsToLayArray[2] = CardB;
            return;
        }
    }
    // Reached only when the three cards hold neither a pair nor a fifteen, so no choice here needs
    // an Avoid test.
    static constexpr PotentialRule Rules[] = {
        {0, HarmNothing, {{P1, P2}}}, {1, HarmNothing, {{P1, P2}}}, {3, HarmNothing, {{N3, N2}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

void Do4HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    static constexpr PotentialRule Rules[] = {{0, HarmNothing, {{P1, P2}}},
                                              {1, HarmNothing, {{P1, P2}}},
                                              {2, HarmNothing, {{P1, P2}}},
                                              {4, HarmNothing, {{N3, N4}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

void Do6HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    static constexpr PotentialRule Rules[] = {{0, HarmNothing, {{P1, P2}}},
                                              {1, HarmNothing, {{P1, P2}}},
                                              {2, HarmNothing, {{P1, P2}}},
                                              {3, HarmNothing, {{P1, P2}}},
                                              {4, HarmNothing, {{P1, P2}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

// The player's crib: cards without potential, and no pair or fifteen where that can be helped.
void Do3PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    // With 7, 9, 8 all having potential, P1 and P3 make fifteen and are passed over; P2 and P3
    // make 17 and are laid away. That first rule tests for fifteens alone, the other two for pairs
    // as well.
    static constexpr PotentialRule Rules[] = {
        {0, HarmFifteen, {{P1, P3}, {P2, P3}, {P1, P2}}},
        {1, HarmPairOrFifteen, {{P2, N1}, {P1, N1}, {P2, P1}}},
        {3, HarmPairOrFifteen, {{N3, N2}, {N3, N1}, {N2, N1}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

void Do4PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    static constexpr PotentialRule Rules[] = {{0, HarmNothing, {{P1, P4}}},
                                              {1, HarmNothing, {{P3, N1}}},
                                              {2, HarmNothing, {{N1, N2}}},
                                              {4, HarmNothing, {{N4, N3}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

void Do6PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    // Cards without potential are given up first: two of them when there are two or more, one
    // beside P5 when there is one. P6 exists only when all six cards have potential.
    static constexpr PotentialRule Rules[] = {{0, HarmNothing, {{P3, P6}}},
                                              {1, HarmNothing, {{P5, N1}}},
                                              {2, HarmNothing, {{N1, N2}}},
                                              {3, HarmNothing, {{N3, N2}}},
                                              {4, HarmNothing, {{N4, N3}}}};
    LayByPotential(Rules, IrrelevantArray, NumIrrelevant, CardsToLayArray);
}

// The order matters: FindIrrelevant needs the pair and score from FindOptScore, and FindLayCards
// needs the list built from them before it may replace that pair.
void ChooseHouseLayCards(int *CardsToLayArray) {
    int OptScore = 0, IrrelevantArray[7], NumIrrelevant;
    FindOptScore(CardsToLayArray, &OptScore);
    FindIrrelevant(CardsToLayArray, OptScore, IrrelevantArray, &NumIrrelevant);
    FindLayCards(IrrelevantArray, &NumIrrelevant, CardsToLayArray);
}

void DoLayAwayH() {
    HideCursor();
    WriteMessage(4, 1, XMsgB + 4, "HOUSE LAYS CARDS");
    ShowCursor();
    // Zeroed because ChooseHouseLayCards leaves the array untouched when nobody deals.
    int CardsToLayArray[3] = {};
    if (ThisSession.level == Level::Expert) {
        ExpertLayAway(HouseCards, WhoDeals() == Dealer::House, CardsToLayArray);
    } else {
        ChooseHouseLayCards(CardsToLayArray);
    }
    // The cursor was visible while the house chose; it is hidden again for the drawing below.
    HideCursor();
    // Each card is looked up by value just before its removal, because taking out the first can
    // move the second to another position. EraseLastHouseBack gets the count already reduced.
    for (int k = 1; k <= 2; k++) {
        int Posn = 0;
        SearchForValue(HouseCards, NumHouseCards, CardsToLayArray[k], &Posn);
        ShiftCardsArray(HouseCards, &NumHouseCards, Posn);
        EraseLastHouseBack(NumHouseCards);
    }
    for (int k = 1; k <= 2; k++) {
        // The back is drawn before the count goes up, so an empty crib puts its first card at
        // XCribB and the next one CardDispl further right, while the cards themselves are stored
        // from position 1.
        ShowBackCard(XCribB + NumCribCards * CardDispl, YCribB);
        CribCards[++NumCribCards] = CardsToLayArray[k];
    }
    ShowCursor();
}
