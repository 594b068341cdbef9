// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "rules/handscore.h"

#include "core/gamestate.h"
#include "core/score.h"

#include <bit>

// Subsets of a hand are masks: bit j stands for position NumCards - j, so bit 0 is the last
// card (the starter in the show). Members are always collected from bit 0 upwards.
static void SplitByMask(int *Hand, int NumCards, int Mask, int *Members, int *NumMembers,
                        int *Others, int *NumOthers) {
    *NumMembers = 0;
    *NumOthers = 0;
    for (int Bit = 0; Bit < NumCards; Bit++) {
        int Card = Hand[NumCards - Bit];
        if (Mask & (1 << Bit)) {
            Members[++*NumMembers] = Card;
        } else {
            Others[++*NumOthers] = Card;
        }
    }
}

// A stable sort by rank (cards of equal rank keep their order), as a bubble sort leaves them.
static void SortByRank(int *Cards, int NumCards) {
    for (int i = 2; i <= NumCards; i++) {
        int Card = Cards[i], Rank = Convert13ToActualValue(Card), j = i;
        for (; j > 1 && Convert13ToActualValue(Cards[j - 1]) > Rank; j--) {
            Cards[j] = Cards[j - 1];
        }
        Cards[j] = Card;
    }
}

void FindShowFifteens(int *Hand, int NumCard, int *FifteenArray, int *Num15, int *Num15Entries) {
    *Num15 = 0;
    *Num15Entries = 0;
    // Total[Mask]: the count of the subset, from the smaller subset without its lowest bit.
    int Value[8], Total[1 << 8];
    for (int Bit = 0; Bit < NumCard; Bit++) {
        Value[Bit] = Convert10ToActualValue(Hand[NumCard - Bit]);
    }
    Total[0] = 0;
    for (int Mask = 1; Mask < (1 << NumCard); Mask++) {
        int Rest = Mask & (Mask - 1);
        Total[Mask] = Total[Rest] + Value[std::countr_zero(static_cast<unsigned>(Mask))];
        if (Total[Mask] != 15 || Rest == 0) { // a fifteen needs two cards at least
            continue;
        }
        int Members[9], NumMembers, Others[9], NumOthers;
        SplitByMask(Hand, NumCard, Mask, Members, &NumMembers, Others, &NumOthers);
        SortByRank(Members, NumMembers);
        ++*Num15;
        for (int i = 1; i <= NumMembers; i++) {
            FifteenArray[++*Num15Entries] = Members[i];
        }
    }
}

// The two-card masks in increasing order: the higher bit, then the lower bit, counting up.
void FindShowPairs(int *Hand, int NumCards, int *PairArray, int *NumPairs) {
    *NumPairs = 0;
    int Rank[8];
    for (int Bit = 0; Bit < NumCards; Bit++) {
        Rank[Bit] = Convert13ToActualValue(Hand[NumCards - Bit]);
    }
    for (int High = 1; High < NumCards; High++) {
        for (int Low = 0; Low < High; Low++) {
            if (Rank[Low] == Rank[High]) {
                PairArray[2 * *NumPairs + 1] = Hand[NumCards - Low];
                PairArray[2 * *NumPairs + 2] = Hand[NumCards - High];
                ++*NumPairs;
            }
        }
    }
}

// Ranks as bits (bit r for rank r): true when they are one unbroken stretch.
static bool IsOneStretch(unsigned Ranks) {
    Ranks >>= std::countr_zero(Ranks);
    return (Ranks & (Ranks + 1)) == 0;
}

// All five cards, then the four-card sets leaving out position 5, 4, 3, 2, 1, then the
// three-card sets in the same falling order.
static constexpr int RunMasks[] = {31, 30, 29, 27, 23, 15, 28, 26, 25, 22, 21, 19, 14, 13, 11, 7};

void FindShowRuns(int *Hand, int NumCards, int *StraightArray, int *StraightLen, int *RunType) {
    *RunType = 1;
    *StraightLen = 0;
    unsigned RankBit[8], Present = 0; // not a card: no bit, it is in no run
    for (int Bit = 0; Bit < NumCards; Bit++) {
        int Rank = Convert13ToActualValue(Hand[NumCards - Bit]);
        RankBit[Bit] = Rank == 100 ? 0 : 1u << Rank;
        Present |= RankBit[Bit];
    }
    if ((Present & (Present >> 1) & (Present >> 2)) == 0) {
        return; // no three ranks in a row: most hands end here
    }
    for (int Mask : RunMasks) {
        unsigned Ranks = 0;
        int Size = 0;
        for (int Bit = 0; Bit < NumCards; Bit++) {
            if (Mask & (1 << Bit)) {
                Ranks |= RankBit[Bit];
                Size++;
            }
        }
        if (std::popcount(Ranks) != Size || !IsOneStretch(Ranks)) {
            continue;
        }
        int Run[6], RunLen, Left[6], NumLeft;
        SplitByMask(Hand, NumCards, Mask, Run, &RunLen, Left, &NumLeft);
        SortByRank(Run, RunLen);
        // Each left-out card of a rank in the run goes just before the run card of that rank.
        int LeftInRun = 0;
        for (int i = 1; i <= RunLen; i++) {
            for (int k = 1; k <= NumLeft; k++) {
                if (Convert13ToActualValue(Left[k]) == Convert13ToActualValue(Run[i])) {
                    StraightArray[++*StraightLen] = Left[k];
                    LeftInRun++;
                }
            }
            StraightArray[++*StraightLen] = Run[i];
        }
        if (LeftInRun == 1) {
            *RunType = 2;
        } else if (LeftInRun == 2) {
            bool SameRank = Convert13ToActualValue(Left[1]) == Convert13ToActualValue(Left[2]);
            *RunType = SameRank ? 3 : 4;
        }
        return;
    }
}

void FindShowFlush(int WhichHand, int *Hand, int NumCards, int Starter, int *FlushArray,
                   int *FlushLen) {
    if (!IsAFlush(Hand, NumCards)) {
        *FlushLen = 0;
        return;
    }
    for (int i = 1; i <= NumCards; i++) {
        FlushArray[i] = Hand[i];
    }
    FlushArray[NumCards + 1] = Starter;
    int HandSuit = 0, StarterSuit = 0;
    FindSuit(Hand[1], &HandSuit);
    FindSuit(Starter, &StarterSuit);
    if (StarterSuit == HandSuit) {
        *FlushLen = NumCards + 1;
    } else {
        *FlushLen = WhichHand == 2 ? 0 : NumCards; // a crib flushes only with the starter
    }
}

void FindShowFlush(int WhichHand, int *Hand, int NumCards, int *FlushArray, int *FlushLen) {
    FindShowFlush(WhichHand, Hand, NumCards, StarterCard, FlushArray, FlushLen);
}

void FindShowNOBS(int *Hand, int NumCards, int Starter, int *NOBS) {
    int StarterSuit = 0;
    FindSuit(Starter, &StarterSuit);
    *NOBS = 0;
    for (int i = 1; i <= NumCards; i++) {
        int Suit = 0;
        FindSuit(Hand[i], &Suit);
        if (Convert13ToActualValue(Hand[i]) == 11 && Suit == StarterSuit) {
            *NOBS = Hand[i];
            return;
        }
    }
}

void FindShowNOBS(int *Hand, int NumCards, int *NOBS) {
    FindShowNOBS(Hand, NumCards, StarterCard, NOBS);
}

void FindSuit(int Card, int *Suit) {
    if (Card >= 1 && Card <= 52) {
        *Suit = (Card - 1) / 13 + 1;
    }
}

int IsAFlush(int *Hand, int NumCards) {
    int FirstSuit = 0;
    FindSuit(Hand[1], &FirstSuit);
    if (FirstSuit == 0) {
        return 0; // not a card: it lies in no suit
    }
    for (int i = 2; i <= NumCards; i++) {
        int Suit = 0;
        FindSuit(Hand[i], &Suit);
        if (Suit != FirstSuit) {
            return 0;
        }
    }
    return 1;
}

int IsAStraight(int *Hand, int NumCards) {
    if (NumCards < 2) {
        return 1;
    }
    unsigned Ranks = 0;
    for (int i = 1; i <= NumCards; i++) {
        int Rank = Convert13ToActualValue(Hand[i]);
        if (Rank == 100 || (Ranks & (1u << Rank))) {
            return 0; // not a card, or a rank twice: never a run
        }
        Ranks |= 1u << Rank;
    }
    return IsOneStretch(Ranks);
}

static int StraightScore(int RunType, int StraightLen) {
    switch (RunType) {
    case 1:
        return StraightLen;
    case 2:
        return 2 * (StraightLen - 1);
    case 3:
        return 9;
    case 4:
        return 12;
    }
    return 0;
}

int CountShowHand(int WhichHand, int *Hand, int NumCards, const ShowDetail &Detail) {
    int RunType;
    FindShowFifteens(Hand, NumCards + 1, Detail.FifteenArray, Detail.Num15, Detail.Num15Entries);
    FindShowPairs(Hand, NumCards + 1, Detail.PairArray, Detail.NumPairs);
    FindShowRuns(Hand, NumCards + 1, Detail.StraightArray, Detail.StraightLen, &RunType);
    int Starter = Hand[NumCards + 1];
    FindShowFlush(WhichHand, Hand, NumCards, Starter, Detail.FlushArray, Detail.FlushLen);
    FindShowNOBS(Hand, NumCards, Starter, Detail.NOBS);
    int NobScore = *Detail.NOBS >= 1 ? 1 : 0;
    return 2 * *Detail.Num15 + 2 * *Detail.NumPairs + StraightScore(RunType, *Detail.StraightLen) +
           *Detail.FlushLen + NobScore;
}

static const ShowDetail HouseDetail{HFifteenArray, &HNum15,        &HNum15Entries, HPairArray,
                                    &HNumPairs,    HStraightArray, &HStraightLen,  HFlushArray,
                                    &HFlushLen,    &HNOBS};
static const ShowDetail CribDetail{CFifteenArray, &CNum15,        &CNum15Entries, CPairArray,
                                   &CNumPairs,    CStraightArray, &CStraightLen,  CFlushArray,
                                   &CFlushLen,    &CNOBS};
static const ShowDetail PlayerDetail{PFifteenArray, &PNum15,        &PNum15Entries, PPairArray,
                                     &PNumPairs,    PStraightArray, &PStraightLen,  PFlushArray,
                                     &PFlushLen,    &PNOBS};

// The crib goes to the dealer of this hand, and the deal passes before it is pegged.
static void CreditCrib(int ShowScore) {
    const Dealer Dealt = WhoDeals();
    if (Dealt == Dealer::House) {
        HouseDeals = 0;
        PlayerDeals = 1;
        UpdateScore(HouseSide, ShowScore);
    } else if (Dealt == Dealer::Player) {
        HouseDeals = 1;
        PlayerDeals = 0;
        UpdateScore(PlayerSide, ShowScore);
    }
}

void FindScore(int WhichPlayer) {
    switch (WhichPlayer) {
    case HouseSide:
        HouseCards[NumHouseCards + 1] = StarterCard;
        UpdateScore(HouseSide, CountShowHand(HouseSide, HouseCards, NumHouseCards, HouseDetail));
        break;
    case CribSide:
        CribCards[NumCribCards + 1] = StarterCard;
        CreditCrib(CountShowHand(CribSide, CribCards, NumCribCards, CribDetail));
        break;
    case PlayerSide:
        PlayerCards[NumPlayerCards + 1] = StarterCard;
        UpdateScore(PlayerSide,
                    CountShowHand(PlayerSide, PlayerCards, NumPlayerCards, PlayerDetail));
        break;
    }
}
