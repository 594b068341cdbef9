#include "house/discard.h"

void DoLayAwayH() {}

void FindOptScore(int *CardsToLayArray, int *OptScore) {
    (void)CardsToLayArray;
    (void)OptScore;
}

void FindDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray) {
    (void)TempArray;
    (void)Lay2Array;
    (void)OptScore;
    (void)CardsToLayArray;
}

void FindNDOptScore(int *TempArray, int *Lay2Array, int *OptScore, int *CardsToLayArray) {
    (void)TempArray;
    (void)Lay2Array;
    (void)OptScore;
    (void)CardsToLayArray;
}

void FindIrrelevant(int *CardsToLayArray, int OptScore, int *IrrelevantArray, int *NumIrrelevant) {
    (void)CardsToLayArray;
    (void)OptScore;
    (void)IrrelevantArray;
    (void)NumIrrelevant;
}

void FindLayCards(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do3HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do4HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do6HDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do3PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do4PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}

void Do6PDNumIrr(int *IrrelevantArray, int *NumIrrelevant, int *CardsToLayArray) {
    (void)IrrelevantArray;
    (void)NumIrrelevant;
    (void)CardsToLayArray;
}
