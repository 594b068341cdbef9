// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/potential.h"

#include "core/gamestate.h"

// Cuts UArray, in its order, into maximal stretches whose codes rise by Step from card to card:
// stretches of two or more go to MArray, lone cards to UnMeldedArray.
static void ExtractStretches(int Step, int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU,
                             int *MArray, int *NumM) {
    // Both output lists are appended to at the counts passed in, so cards from earlier passes are
    // kept. Codes 5 6 9 with Step 1 send 5 and 6 to MArray and 9 to UnMeldedArray.
    int First = 1;
    while (First <= NumU) {
        int Last = First;
        // Only neighbours in the list are compared, and the bound on Last is tested first so that
        // no entry past NumU is read.
        while (Last < NumU && UArray[Last + 1] == UArray[Last] + Step) {
            Last++;
        }
        if (Last == First) {
            UnMeldedArray[++*NumUnMelded] = UArray[First];
        } else {
            for (int i = First; i <= Last; i++) {
                MArray[++*NumM] = UArray[i];
            }
        }
        First = Last + 1;
    }
}

void Extract2Straight(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                      int *NumM) {
    ExtractStretches(1, UnMeldedArray, NumUnMelded, UArray, NumU, MArray, NumM);
}

void Extract2HoleStrght(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                        int *NumM) {
    ExtractStretches(2, UnMeldedArray, NumUnMelded, UArray, NumU, MArray, NumM);
}

void Find22Holes(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                 int *NumM) {
    ExtractStretches(3, UnMeldedArray, NumUnMelded, UArray, NumU, MArray, NumM);
}

void Find2Sor2Holes(int *Non2Array, int *NumNon2, int *IrrelevantArray, int *NumIrrelevant,
                    int *Is2Array, int *NumIs2) {
    Extract2Straight(Non2Array, NumNon2, IrrelevantArray, *NumIrrelevant, Is2Array, NumIs2);
    // A single leftover has no partner to be compared with, so the second pass is skipped.
    if (*NumNon2 >= 2) {
        // The leftovers become the second pass's input, and their own count restarts at 0, or they
        // would be listed twice.
        for (int i = 1; i <= *NumNon2; i++) {
            IrrelevantArray[i] = Non2Array[i];
        }
        *NumIrrelevant = *NumNon2;
        *NumNon2 = 0;
        Extract2HoleStrght(Non2Array, NumNon2, IrrelevantArray, *NumIrrelevant, Is2Array, NumIs2);
    }
    *NumIrrelevant = *NumNon2;
}

void PartitionHand(int *Hand, int NumCards, int *DiamUArray, int *HeartUArray, int *SpadeUArray,
                   int *ClubUArray, int *NumDiamU, int *NumHeartU, int *NumSpadeU, int *NumClubU) {
    int *Lists[] = {DiamUArray, HeartUArray, SpadeUArray, ClubUArray};
    int *Counts[] = {NumDiamU, NumHeartU, NumSpadeU, NumClubU};
    for (int *Count : Counts) {
        *Count = 0;
    }
    for (int i = 1; i <= NumCards; i++) {
        int Card = Hand[i];
        // Codes outside 1..52 are dropped, so the four counts may add up to less than NumCards.
        if (Card >= 1 && Card <= 52) {
            // Thirteen codes to a suit: 13 gives 0 and 14 gives 1.
            int Suit = (Card - 1) / 13;
            Lists[Suit][++*Counts[Suit]] = Card;
        }
    }
    for (int Suit = 0; Suit < 4; Suit++) {
        BubbleSort(Lists[Suit], *Counts[Suit]);
    }
}

// Cards left over that share a suit still have potential; the lone cards of a suit have none.
static void GroupBySuit(int *IrrelevantArray, int *NumIrrelevant, int *Is2Array, int *NumIs2) {
    int Suits[4][7], NumInSuit[4];
    // The cards are copied out by suit first, which frees IrrelevantArray to be refilled from
    // position 1.
    PartitionHand(IrrelevantArray, *NumIrrelevant, Suits[0], Suits[1], Suits[2], Suits[3],
                  &NumInSuit[0], &NumInSuit[1], &NumInSuit[2], &NumInSuit[3]);
    *NumIrrelevant = 0;
    for (int Suit = 0; Suit < 4; Suit++) {
        if (NumInSuit[Suit] == 1) {
            IrrelevantArray[++*NumIrrelevant] = Suits[Suit][1];
        } else {
            // An empty suit comes here too and adds nothing.
            for (int i = 1; i <= NumInSuit[Suit]; i++) {
                Is2Array[++*NumIs2] = Suits[Suit][i];
            }
        }
    }
}

void Find2Pot(int *IrrelevantArray, int *NumIrrelevant, int *Is2Array, int *NumIs2) {
    int Non2Array[7], NumNon2 = 0;
    *NumIs2 = 0;
    Find2Sor2Holes(Non2Array, &NumNon2, IrrelevantArray, NumIrrelevant, Is2Array, NumIs2);
    if (NumNon2 == 0) {
        *NumIrrelevant = 0;
        return;
    }
    if (NumNon2 == 1) {
        // IrrelevantArray may still hold an earlier pass's cards, so the lone card is copied from
        // Non2Array.
        IrrelevantArray[1] = Non2Array[1];
        *NumIrrelevant = 1;
        return;
    }
    *NumIrrelevant = 0;
    // Here the lists swap roles: Non2Array is read and the lone cards land in IrrelevantArray,
    // hence its count of 0. Codes 2 5 9 13 come through the first two passes unmatched; 2 and 5
    // join here, then 9 and 13, left over in one suit, are moved by GroupBySuit and none stays
    // irrelevant.
    Find22Holes(IrrelevantArray, NumIrrelevant, Non2Array, NumNon2, Is2Array, NumIs2);
    if (*NumIrrelevant >= 2) {
        GroupBySuit(IrrelevantArray, NumIrrelevant, Is2Array, NumIs2);
    }
}
