// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/deal.h"

#include "core/gamestate.h"
#include "core/score.h"
#include "core/show.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "player/mouse.h"

namespace {

// Deals the six cards to each side and turns up the starter, drawing each card as it is dealt.
// Both steps take cards from GetCard, whose used-card list DealInitialCards empties first, so
// ShowStarterCard must follow it in the same hand to get a card nobody holds.
void WriteDealerMark(int Color, int x, int y) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(Color);
    outtextxy(x, y, "D");
}

// The old mark is wiped by writing the same letter in the screen colour at the other side's place.
void MoveDealerMark() {
    const bool UserDeals = WhoDeals() == Dealer::Player;
    const int UserX = XPlayerB - 16, UserY = YPlayerB + 5;
    const int HouseX = XHouseB - 16, HouseY = YHouseB + 5;
    if (UserDeals) {
        WriteDealerMark(ScreenColor, HouseX, HouseY);
        WriteDealerMark(9, UserX, UserY);
    } else {
        WriteDealerMark(ScreenColor, UserX, UserY);
        WriteDealerMark(9, HouseX, HouseY);
    }
}

void DealToHouse(int Round) {
    int Card;
    GetCard(&Card);
    // The count goes up before the card is stored, so hands start at position 1.
    NumHouseCards++;
    HouseCards[NumHouseCards] = Card;
    ShowBackCard(XHouseB + (Round - 1) * CardDispl, YHouseB);
}

void DealToPlayer(int Round) {
    int Card;
    GetCard(&Card);
    NumPlayerCards++;
    PlayerCards[NumPlayerCards] = Card;
    DisplayCard(XPlayerB + (Round - 1) * CardDispl, YPlayerB, Card);
}

// Cards run 1 to 52 in suits of 13, so the jacks lie 13 apart from 11.
bool IsJack(int Card) {
    return Card == 11 || Card == 24 || Card == 37 || Card == 50;
}

} // namespace

void DealInitialCards() {
    HideCursor();
    const bool FirstHand = PTotScore == 0 && HTotScore == 0;
    WriteMessage(14, 1, XMsgB + 4, FirstHand ? "    NEW GAME    " : "    NEW HAND    ");
    NumUsedCards = 0;
    NumHouseCards = 0;
    NumPlayerCards = 0;
    MoveDealerMark();
    const bool UserDeals = WhoDeals() == Dealer::Player;
    // The side that does not deal gets the first card of each round.
    for (int Round = 1; Round <= 6; Round++) {
        if (UserDeals) {
            DealToHouse(Round);
            DealToPlayer(Round);
        } else {
            DealToPlayer(Round);
            DealToHouse(Round);
        }
    }
    ShowBackCard(XDeckB, YDeckB);
    ShowCursor();
}

void ShowStarterCard() {
    HideCursor();
    int Card;
    GetCard(&Card);
    DisplayCard(XDiscardCardB, YDiscardCardB, Card);
    StarterCard = Card;
    // A jack as starter gives the dealer 2 points, which can end the game; hence DeclareAWinner
    // below, before any card is played.
    if (IsJack(StarterCard)) {
        if (WhoDeals() == Dealer::Player) {
            UpdateScore(PlayerSide, 2);
        } else if (WhoDeals() == Dealer::House) {
            UpdateScore(HouseSide, 2);
        }
    }
    ShowCursor();
    DeclareAWinner();
}
