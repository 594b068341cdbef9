// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Potential-run analysis of the spare cards at the lay-away.
void Find2Pot(int *IrrelevantArray, int *NumIrrelevant, int *Is2Array, int *NumIs2);
// Enter with NumNon2 at 0, as it is appended to. The leftovers come back in Non2Array, with
// NumIrrelevant set to the same count.
void Find2Sor2Holes(int *Non2Array, int *NumNon2, int *IrrelevantArray, int *NumIrrelevant,
                    int *Is2Array, int *NumIs2);
// This and the next two differ only in the step they accept, 1, 2 or 3 codes; they add to both
// counts without clearing them.
void Extract2Straight(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                      int *NumM);
void Extract2HoleStrght(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                        int *NumM);
void Find22Holes(int *UnMeldedArray, int *NumUnMelded, int *UArray, int NumU, int *MArray,
                 int *NumM);
// Clears the four counts itself; each list is filled from position 1.
void PartitionHand(int *Hand, int NumCards, int *DiamUArray, int *HeartUArray, int *SpadeUArray,
                   int *ClubUArray, int *NumDiamU, int *NumHeartU, int *NumSpadeU, int *NumClubU);
