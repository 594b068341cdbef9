// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/show.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/tally.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "player/turn.h"
#include "rules/handscore.h"

namespace {

struct ShownHand {
    const char *Label;
    int LabelDx;
    int X, Y;
    int *Cards;
    int NumCards;
    int WhichPlayer;
};

// Turns one hand up, counts it and checks for a winner; true when the game is won.
bool CountHand(const ShownHand &Hand) {
    HideCursor();
    WriteMessage(6, 1, XMsgB + Hand.LabelDx, Hand.Label);
    TallyShowCount(Hand.WhichPlayer); // the first works out the lay-away's value in this pause
    delay(500);
    ShowCards(Hand.X, Hand.Y, Hand.Cards, Hand.NumCards);
    FindScore(Hand.WhichPlayer);
    ShowCursor();
    DeclareAWinner();
    return GameWon();
}

// The non-dealer's hand, the dealer's hand, then the crib; false when a count won the game.
bool CountAllHands() {
    const ShownHand House{"   HOUSE HAND   ", 4,        XHouseB, YHouseB, HouseCards,
                          NumHouseCards,      HouseSide};
    const ShownHand Player{"  PLAYER HAND   ", 8,         XPlayerB, YPlayerB, PlayerCards,
                           NumPlayerCards,     PlayerSide};
    const ShownHand Crib{"   CRIB HAND   ", 8, XCribB, YCribB, CribCards, NumCribCards, CribSide};
    const ShownHand *Order[3];
    if (WhoDeals() == Dealer::Player) {
        Order[0] = &House;
        Order[1] = &Player;
    } else if (WhoDeals() == Dealer::House) {
        Order[0] = &Player;
        Order[1] = &House;
    } else {
        return true;
    }
    Order[2] = &Crib;
    for (const ShownHand *Hand : Order) {
        if (CountHand(*Hand)) {
            return false;
        }
    }
    return true;
}

// The table stays up for two to three seconds, with MENU and SHOW live.
void LingerOverShow() {
    BeginTurn(Turn::Show);
    long Start = sys::time(nullptr);
    for (;;) {
        TableChoice Choice;
        SampleTable(&Choice);
        if (sys::time(nullptr) > Start + 2 || !LiveChoice(&Choice)) {
            EndTurn();
            return;
        }
    }
}

} // namespace

void DisplayScore() {
    if (CountAllHands()) {
        LingerOverShow();
    }
}

bool GameWon() {
    return PlayerWins == 1 || HouseWins == 1;
}

void DeclareAWinner() {
    if (PTotScore >= 121 && HTotScore < 121) {
        HideCursor();
        PlayerWins = 1;
        GamesWon++;
        WriteMessage(1, 15, XMsgB + 4, "  PLAYER WINS  ");
        PlayerWinsBeep();
        ShowCursor();
        delay(1000);
    } else if (HTotScore >= 121 && PTotScore < 121) {
        HideCursor();
        HouseWins = 1;
        WriteMessage(4, 1, XMsgB + 4, "  HOUSE  WINS  ");
        HouseWinsBeep();
        ShowCursor();
        delay(1000);
    }
}
