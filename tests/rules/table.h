#pragma once
// The playing table drawn as the game draws it, for the house's drawing turns.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/cycle.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "tests/rules/cardnames.h"

class TableTest : public ::testing::Test {
  protected:
    ScoreLog Scores; // first: it starts the backend afresh

    void SetUp() override {
        int Driver = DETECT, Mode = 0;
        initgraph(&Driver, &Mode, "");
        const char *RunDir = std::getenv("CRIBBAGE_RUN_DIR");
        ASSERT_NE(RunDir, nullptr);
        infid = std::fopen((std::string(RunDir) + "/CRDDKCRI.dat").c_str(), "rb");
        ASSERT_NE(infid, nullptr) << "the picture file is made by the build";
        InitGlobalVbles();
        GetBackCard();
        DisplayCribbageScreen();
        NumCountEntries = CountTot = Num31Cnts = PlayerGo = HouseGo = 0;
        HouseWins = PlayerWins = 0;
    }
    void TearDown() override {
        std::free(BackCardBuf);
        BackCardBuf = nullptr;
        if (infid != nullptr) {
            std::fclose(infid);
            infid = nullptr;
        }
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
        if (const char *Dir = std::getenv("CRIBBAGE_ARTIFACTS")) {
            std::error_code Error;
            std::filesystem::create_directories(Dir, Error);
            EXPECT_TRUE(headless::SavePng(std::string(Dir) + "/" + Name + ".png"));
        }
    }
};
