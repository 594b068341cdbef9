// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A table on the headless screen, in a run folder of its own, with a script of clicks.
#include "harness.h"

#include "tests/support/program.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"
#include "player/rearrange.h"
#include "rules/pegging.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace playertest {

constexpr int Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3;
constexpr int CardOf(int Rank, int Suit) {
    return Suit * 13 + Rank;
}

class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        Folder = std::make_unique<RunFolder>();
        SetUpTable();
        ResetGameState();
        headless::SetTimeLimitMs(30 * 60 * 1000);
        Clicks.Install();
    }

    void TearDown() override {
        headless::SetPollCallback(nullptr);
        support::ReleaseProgramResources();
        closegraph();
        Folder.reset();
    }

    // A hand about to be laid away or played: nothing scored yet, no series, no go.
    static void ResetGameState() {
        NumPlayerCards = NumHouseCards = TNumPlayerCards = TNumHouseCards = 0;
        NumCribCards = CountTot = NumCountEntries = Num31Cnts = PlayerGo = HouseGo = 0;
        PTotScore = HTotScore = POldTotScore = HOldTotScore = 0;
        P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
        PlayerWins = HouseWins = GamesWon = 0;
        GameOptions = Options{};
        ThisSession = Session{};
        std::free(TempBuf); // what an earlier program left held
        TempBuf = nullptr;
    }

    // Runs a routine under the script; a wait for more clicks than scripted fails the test.
    template <typename Routine> void Run(Routine routine) {
        try {
            routine();
        } catch (const ScriptEnded &end) {
            FAIL() << "the game waited for another click after: " << end.After;
        }
        EXPECT_TRUE(Clicks.Finished()) << "the routine returned before the script was done";
    }

    // The full hand of the lay-away, drawn face up.
    void GiveHand(const std::vector<int> &Cards) {
        NumPlayerCards = static_cast<int>(Cards.size());
        for (int i = 1; i <= NumPlayerCards; i++) {
            PlayerCards[i] = Cards[i - 1];
        }
        ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
        InitCardPosn();
    }

    // The unplayed cards of the play, drawn face up.
    void GivePlayHand(const std::vector<int> &Cards) {
        TNumPlayerCards = static_cast<int>(Cards.size());
        for (int i = 1; i <= TNumPlayerCards; i++) {
            TPlayerCards[i] = Cards[i - 1];
        }
        ShowCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards);
        InitCardPosn();
    }

    void GiveHouseCards(int Num) {
        TNumHouseCards = Num;
        for (int i = 1; i <= Num; i++) {
            THouseCards[i] = CardOf(i, Clubs);
        }
    }

    // The current series, as if played.
    void SetSeries(const std::vector<int> &Cards) {
        NumCountEntries = 0;
        for (int Card : Cards) {
            DisplayCardLabel(XPlayB + NumCountEntries * CardLabelWidth + 1, YCountB, Card);
            CountArray[++NumCountEntries] = Card;
        }
        int Sum = 0;
        for (int Card : Cards) {
            Sum += Convert10ToActualValue(Card);
        }
        ShowNewCountTot(Sum);
    }

    // A click that must change nothing at all, on the screen or in the game.
    void AddRefused(Point p, const std::string &Note, int Buttons = 1) {
        auto before = std::make_shared<std::pair<std::vector<int>, std::vector<unsigned char>>>();
        Clicks.Add(
            p, Note,
            [before] {
                *before = {GameState(), Screen()};
            },
            Buttons);
        Clicks.Expect(Note + " changed nothing", [before] {
            EXPECT_EQ(GameState(), before->first);
            EXPECT_TRUE(Screen() == before->second) << "the screen changed";
        });
    }

    std::unique_ptr<RunFolder> Folder;
    Script Clicks;
};

} // namespace playertest
