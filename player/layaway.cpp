#include "player/layaway.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "player/rearrange.h"

namespace {

// Card k of the fan goes face down onto the crib.
void LayAwayCard(int k, int Pause) {
    Beep(Tone, Pause);
    HideCursor();
    int Card = PlayerCards[k];
    ShiftCardsArray(PlayerCards, &NumPlayerCards, k);
    ShowPortionOfCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards, k);
    ShowBackCard(XCribB + NumCribCards * CardDispl, YCribB);
    NumCribCards++;
    CribCards[NumCribCards] = Card;
    ShowCursor();
}

} // namespace

void DoLayAwayP() {
    AnnounceTurn("   LAY CARDS   ");

    for (;;) {
        unsigned int x, y;
        int ButtonPushed;
        if (!WaitForTableClick(&x, &y, &ButtonPushed)) {
            return;
        }
        if (ButtonHit(LayAwayButton, x, y, ButtonPushed)) {
            LayAwayP();
            return;
        } else if (ButtonHit(RearrangeButton, x, y, ButtonPushed)) {
            AdjustCardPosns();
            RearrangeCards(PlayerCards, NumPlayerCards);
            if (NewSession == 1) {
                return;
            }
        }
    }
}

void LayAwayP() {
    const int Pause = 250;
    HideCursor();
    PressButton(LayAwayButton);
    ShowCursor();

    while (NumPlayerCards > 4) {
        AdjustCardPosns();
        unsigned int x, y;
        int ButtonPushed;
        if (!WaitForTableClick(&x, &y, &ButtonPushed)) {
            break;
        }
        if (int k = FanCardHit(x, y, ButtonPushed)) {
            LayAwayCard(k, Pause);
        } else if (ButtonHit(RearrangeButton, x, y, ButtonPushed)) {
            AdjustCardPosns();
            RearrangeCards(PlayerCards, NumPlayerCards);
            if (NewSession == 1) {
                break;
            }
        }
    }

    if (NewSession == 1 && InGame == 0) {
        return;
    }
    HideCursor();
    ReleaseButton(LayAwayButton);
    ShowCursor();
}
