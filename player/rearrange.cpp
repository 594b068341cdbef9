#include "player/rearrange.h"

int XCard1PB, XCard1PE, YCard1PB, YCard1PE;
int XCard2PB, XCard2PE, YCard2PB, YCard2PE;
int XCard3PB, XCard3PE, YCard3PB, YCard3PE;
int XCard4PB, XCard4PE, YCard4PB, YCard4PE;
int XCard5PB, XCard5PE, YCard5PB, YCard5PE;
int XCard6PB, XCard6PE, YCard6PB, YCard6PE;

void InitCardPosn() {}

void AdjustCardPosns() {}

void TAdjustCardPosns() {}

void RearrangeCards(int *Hand, int NumCards) {
    (void)Hand;
    (void)NumCards;
}
