#include "coretest.h"

#include "core/gamestate.h"
#include "core/show.h"
#include "display/layout.h"
#include "platform/graphics.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::TextShown;

TEST(DeclareAWinner, ExactlyOneSideAt121Wins) {
    struct Case {
        int player, house;
        int playerWins, houseWins;
        const char *message; // nullptr: the message row untouched
        int fill, text;
        std::vector<coretest::Tone> tones;
    };
    const std::vector<coretest::Tone> playerTones = {{450, 0, 100}, {550, 100, 100}};
    const std::vector<coretest::Tone> houseTones = {{100, 0, 100}, {300, 100, 100}};
    const Case cases[] = {
        {121, 120, 1, 0, "  PLAYER WINS  ", 1, 15, playerTones},
        {133, 0, 1, 0, "  PLAYER WINS  ", 1, 15, playerTones},
        {120, 121, 0, 1, "  HOUSE  WINS  ", 4, 1, houseTones},
        {64, 125, 0, 1, "  HOUSE  WINS  ", 4, 1, houseTones},
        {120, 120, 0, 0, nullptr, 0, 0, {}},
        {0, 0, 0, 0, nullptr, 0, 0, {}},
        {121, 121, 0, 0, nullptr, 0, 0, {}},
        {125, 130, 0, 0, nullptr, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " : " + std::to_string(c.house));
        coretest::StartBareTable();
        Tone = 2200;
        PlayerWins = HouseWins = 0;
        GamesWon = 3;
        PTotScore = c.player;
        HTotScore = c.house;
        const int hidden = headless::MouseHideCounter();
        DeclareAWinner();
        EXPECT_EQ(PlayerWins, c.playerWins);
        EXPECT_EQ(HouseWins, c.houseWins);
        EXPECT_EQ(GamesWon, 3 + c.playerWins);
        EXPECT_EQ(coretest::TonesSince(0), c.tones);
        EXPECT_EQ(headless::MouseHideCounter(), hidden);
        if (c.message != nullptr) {
            EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), c.fill);
            EXPECT_TRUE(TextShown(XMsgB + 4, YMsgB + 4, c.message, c.text));
            EXPECT_EQ(headless::NowMs(), 1200u) << "the signal and a second's pause";
        } else {
            EXPECT_EQ(getpixel(XMsgB + 1, YMsgB + 1), 0);
            EXPECT_EQ(headless::NowMs(), 0u);
        }
    }
}

} // namespace
