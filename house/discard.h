// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The house's lay-away: which two of its six cards go to the crib.
void DoLayAwayH();
void FindOptScore(int *CardsToLayArray, int *OptScore);
void FindDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray);
void FindNDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray);
void FindIrrelevant(int *CardsToLayArray, int OptScore, int *IrrelevantArray, int *NumIrrelevant);
void FindLayCards(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do3HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do4HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do6HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do3PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do4PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);
void Do6PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray);

// The three stages over the six cards of HouseCards (the deal flags say whose crib it is):
// CardsToLayArray positions 1 and 2 receive the two cards to lay away, in crib order.
void ChooseHouseLayCards(int *CardsToLayArray);
