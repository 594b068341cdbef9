// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/inseat.h"

#include "core/gamestate.h"
#include "house/discard.h"
#include "house/houseplay.h"

#include <algorithm>
#include <iterator>

namespace {

// A copy of the globals the house's rules read as its own hand and seat, put back when it goes.
class HouseSeatSaved {
  public:
    HouseSeatSaved()
        : NumHouse_(NumHouseCards), TNumHouse_(TNumHouseCards), HouseDeals_(HouseDeals),
          PlayerDeals_(PlayerDeals) {
        std::copy(std::begin(HouseCards), std::end(HouseCards), House_);
        std::copy(std::begin(THouseCards), std::end(THouseCards), THouse_);
    }
    // Runs on every way out of the scope, after the returned position has been read, so the
    // borrowed hand and flags end with the call.
    ~HouseSeatSaved() {
        std::copy(std::begin(House_), std::end(House_), HouseCards);
        std::copy(std::begin(THouse_), std::end(THouse_), THouseCards);
        NumHouseCards = NumHouse_;
        TNumHouseCards = TNumHouse_;
        HouseDeals = HouseDeals_;
        PlayerDeals = PlayerDeals_;
    }
    // A second copy would put the globals back twice, the later time over newer values.
    HouseSeatSaved(const HouseSeatSaved &) = delete;
    HouseSeatSaved &operator=(const HouseSeatSaved &) = delete;

  private:
    int House_[7], THouse_[7];
    int NumHouse_, TNumHouse_, HouseDeals_, PlayerDeals_;
};

} // namespace

void HouseLayAwayFor(const int *Six, bool SeatDeals, int *CardsToLayArray) {
    // Must come before the first write below: taken later, it would store the borrowed cards as
    // the game's own.
    const HouseSeatSaved Saved;
    std::copy(Six + 1, Six + 7, HouseCards + 1);
    NumHouseCards = 6;
    HouseDeals = SeatDeals;
    PlayerDeals = !SeatDeals;
    ChooseHouseLayCards(CardsToLayArray);
}

int HouseCardToPlayFor(const int *Cards, int NumCards) {
    const HouseSeatSaved Saved;
    // Only the hand is swapped; CountArray, NumCountEntries and CountTot stay the game's own, so
    // the choice is made for the series now in play.
    std::copy(Cards + 1, Cards + 1 + NumCards, THouseCards + 1);
    TNumHouseCards = NumCards;
    int CardToPlay = 0;
    FindHCardToPlay(&CardToPlay);
    return CardToPlay;
}
