// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The playing table drawn as the game draws it, for the house's drawing turns.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/cycle.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "tests/support/cardnames.h"
#include "tests/support/folders.h"
#include "tests/support/program.h"

class TableTest : public ::testing::Test {
  protected:
    ScoreLog Scores; // first: it starts the backend afresh

    void SetUp() override {
        int Driver = DETECT, Mode = 0;
        initgraph(&Driver, &Mode, "");
        infid = OpenDataFile((support::RunDir() / "CRDDKCRI.dat").c_str());
        ASSERT_NE(infid, nullptr) << "the picture file is made by the build";
        InitGlobalVbles();
        GetBackCard();
        DisplayCribbageScreen();
        NumCountEntries = CountTot = Num31Cnts = PlayerGo = HouseGo = 0;
        HouseWins = PlayerWins = 0;
    }
    void TearDown() override {
        support::ReleaseProgramResources();
        closegraph();
    }

    // The house's unplayed cards, face down in their fan.
    void HouseHolds(const std::string &Cards) {
        TNumHouseCards = Put(THouseCards, Cards);
        for (int i = 1; i <= TNumHouseCards; i++) {
            ShowBackCard(XHouseB + (i - 1) * CardDispl, YHouseB);
        }
    }

    // The frame of the house's hand is closed and nothing beyond it was flooded.
    static bool TableIntact() {
        for (int x = XHouseB - 1; x <= XHouseB + 5 * CardDispl + CardWidth + 1; x++) {
            if (getpixel(x, YHouseB + CardHt + 1) != 7) {
                return false;
            }
        }
        return getpixel(XBox, YBox) == 9 && getpixel(XBox + BoxWidth, YBox + BoxHt) == 9;
    }

    void SavePicture(const std::string &Name) {
        EXPECT_TRUE(headless::SavePng((support::ArtifactsDir() / (Name + ".png")).string()));
    }
};
