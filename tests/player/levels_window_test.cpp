// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// A whole game at each level in the real window on a virtual X display, played with real X11 key
// events: the expert's chosen in the menu by its key, the standard one asked on the command line
// over the expert's kept in the settings. Each session's wins enter its own level's table.
#include "game_window.h"
#include "tests/support/folders.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The controls of a whole game played with keys: S (and then what the test adds) and N in the
// menu; L and the first card (1); P and the card places; G; M opens the menu and E leads to the
// initials.
std::string KeyControls(const std::string &AfterSound) {
    return game_window::KeyPresses + ("sound_item() {\n  press s\n" + AfterSound + "}\n") +
           "lay_away_button() { press l; }\n";
}

constexpr std::uint32_t Blue = 0x0000AA;

// The blue of the level row's caption on the title page's menu.
int CaptionInk(const support::WindowShot &Shot) {
    return Shot.Count(269, 431, 371, 445, Blue);
}

std::string Settings(const std::filesystem::path &Dir) {
    return support::ReadFile(Dir / "OptionsC.dat");
}

class LevelsWindow : public game_window::GameWindowTopTen {};

TEST_F(LevelsWindow, AnExpertGameChosenInTheMenuByItsKey) {
    ASSERT_EQ(Settings(Dir), "cribbage options\nlevel standard\n");
    PlayAWholeGame(KeyControls(R"SH(
  sleep 0.6
  import -window "$wid" standard-row.png
  press l
  until_shows 352 436 00AAAA "LVL EXPERT (the R of STANDARD gone)"
  import -window "$wid" expert-row.png
)SH"),
                   "TopTenX.dat");
    support::KeepScreenshots(Dir, "levels_window_expert");
    EXPECT_NE(CaptionInk(support::WindowShot(Dir / "standard-row.png")),
              CaptionInk(support::WindowShot(Dir / "expert-row.png")))
        << "the level row does not show the level chosen";
    EXPECT_EQ(Settings(Dir), "cribbage options\nlevel expert\n") << "the level is not kept";
}

TEST_F(LevelsWindow, AStandardGameAskedOnTheCommandLineOverTheExpertsKept) {
    const std::string Kept = "cribbage options\nlevel expert\n";
    support::WriteBytes(Dir / "OptionsC.dat", {Kept.begin(), Kept.end()});
    const std::string Asked = "--level=standard";
    support::WriteBytes(Dir / "options.txt", {Asked.begin(), Asked.end()});
    PlayAWholeGame(KeyControls(""), "TopTenC.dat");
    support::KeepScreenshots(Dir, "levels_window_standard");
    EXPECT_EQ(Settings(Dir), Kept) << "the command line's level was kept as the choice";
}

} // namespace
