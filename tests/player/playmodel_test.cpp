// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The play off the table (rules/play.h), which the expert searches and cribtool duel plays,
// scores as the game's own turns do: hands played at the table, the player clicking the card
// the house's own rule would lay in its seat, against the same hands in the model.
#include "fixture.h"

#include "tests/support/random.h"

#include "core/cycle.h"
#include "core/score.h"
#include "house/houseplay.h"
#include "rules/play.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace playertest;

// At each mouse read of the player's turn: the house's own choice in the player's seat, GO only
// when nothing fits, PLAY A CARD to close.
class RulePlayer {
  public:
    void Poll() {
        if (!headless::AtMouseRead() || headless::NowMs() < NextFreeMs_) {
            return;
        }
        const int Choice =
            HouseCardChoice(TPlayerCards, TNumPlayerCards, CountArray, NumCountEntries, CountTot);
        if (!ButtonShownPressed(PlayCardButton)) {
            if (Choice == 0 && HouseGo == 0 && TNumHouseCards != 0) {
                Press(ButtonPoint(GoButton));
                return;
            }
            EntryCards_ = TNumPlayerCards;
            Press(ButtonPoint(PlayCardButton));
            return;
        }
        const bool MayPlay = TNumPlayerCards == EntryCards_ || HouseGo == 1 || TNumHouseCards == 0;
        Press(MayPlay && Choice != 0 ? CardPoint(Choice) : ButtonPoint(PlayCardButton));
    }

  private:
    void Press(Point p) {
        Click(p);
        NextFreeMs_ = headless::NowMs() + 200;
    }
    unsigned long NextFreeMs_ = 0;
    int EntryCards_ = 0;
};

class PlayModelAtTheTable : public TableTest {};

TEST_F(PlayModelAtTheTable, ScoresEveryHandAsTheGamesTurns) {
    headless::SetTimeLimitMs(24UL * 3600 * 1000);
    RulePlayer Player;
    headless::SetPollCallback([&Player] { Player.Poll(); });
    support::Random Rng(2024);
    int Deck[52];
    std::iota(Deck, Deck + 52, 1);
    int Goes = 0, Hands = 0;
    for (int Hand = 0; Hand < 150 && !HasFailure(); Hand++) {
        for (int i = 0; i < 8; i++) {
            std::swap(Deck[i], Deck[Rng.Between(i, 51)]);
        }
        ResetCountTot();
        ClearCards();
        NumCountEntries = Num31Cnts = PlayerGo = HouseGo = 0;
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 0;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
        GiveHand({Deck[0], Deck[1], Deck[2], Deck[3]});
        NumHouseCards = 4;
        std::copy(Deck + 4, Deck + 8, HouseCards + 1);
        for (int i = 0; i < 4; i++) {
            ShowBackCard(XHouseB + i * CardDispl, YHouseB);
        }
        PlayerDeals = Hand % 2;
        HouseDeals = 1 - PlayerDeals;

        try {
            PlayCards();
        } catch (const headless::Starved &) {
            FAIL() << "hand " << Hand << ": the play waited for a click it did not get, count "
                   << CountTot << ", player " << TNumPlayerCards << ", house " << TNumHouseCards;
        }

        PlayState State = StartPlay(HouseCards, 4, PlayerCards, 4, PlayerDeals == 1 ? 0 : 1);
        while (State.ToLay >= 0) {
            const int Side = State.ToLay;
            LayCard(State, HouseCardChoice(State.Cards[Side], State.NumCards[Side], State.Series,
                                           State.NumEntries, State.Count));
        }
        EXPECT_EQ(HTotScore, State.Points[0]) << "hand " << Hand << ": the house";
        EXPECT_EQ(PTotScore, State.Points[1]) << "hand " << Hand << ": the player";
        EXPECT_EQ(TNumPlayerCards + TNumHouseCards, 0);
        Goes += State.Least[0] > 1 || State.Least[1] > 1;
        Hands++;
    }
    EXPECT_EQ(Hands, 150);
    EXPECT_GT(Goes, 30) << "hands with goes, not only plain exchanges";
}

} // namespace
