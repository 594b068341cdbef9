#include "house/potential.h"

void Find2Pot(int *IrrelevantArray, int *NumIrrelevant, int *Is2Array, int *NumIs2) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)Is2Array;
    (void)NumIs2;
}

void Find2Sor2Holes(int *Non2Array, int *NumNon2, int *IrrelevantArray, int *NumIrrelevant,
                    int *Is2Array, int *NumIs2) {
    (void)Non2Array;
    (void)NumNon2;
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)Is2Array;
    (void)NumIs2;
}

void Extract2Straight(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                      int *NumM) {
    (void)UnMeldedArray;
    (void)NumUnMelded;
    (void)UArray;
    (void)NumU;
    (void)MArray;
    (void)NumM;
}

void Extract2HoleStrght(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                        int *NumM) {
    (void)UnMeldedArray;
    (void)NumUnMelded;
    (void)UArray;
    (void)NumU;
    (void)MArray;
    (void)NumM;
}

void Find22Holes(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                 int *NumM) {
    (void)UnMeldedArray;
    (void)NumUnMelded;
    (void)UArray;
    (void)NumU;
    (void)MArray;
    (void)NumM;
}

void PartitionHand(int *Hand, int NumCards, int *DiamUArray, int *HeartUArray, int *SpadeUArray,
                   int *ClubUArray, int *NumDiamU, int *NumHeartU, int *NumSpadeU, int *NumClubU) {
    (void)Hand;
    (void)NumCards;
    (void)DiamUArray;
    (void)HeartUArray;
    (void)SpadeUArray;
    (void)ClubUArray;
    (void)NumDiamU;
    (void)NumHeartU;
    (void)NumSpadeU;
    (void)NumClubU;
}
