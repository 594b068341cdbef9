// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The game in a real window on a virtual X display, as the real-window test programs drive it:
// the pieces their shell scripts are made of, and a run folder whose top-ten table any session
// enters. A program that uses it is declared with cribbage_window_test (CRIBBAGE_GAME is the
// game's program).
#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game_window {

// The start of a script that reaches the menu on the title page with a key ($1 the run folder,
// $2 the game; points are table pixels, which the window shows twice as big). Besides the
// helpers of every window script (tests/support/window.h), its fail also stops the game, and
// click is a press and its release at a table pixel.
extern const char *const ToTheMenu;

// The end of a script at the congratulations screen: initials typed with real X11 key events,
// Enter, the top-ten table, Enter.
extern const char *const TypeInitials;

// Controls of PlayAWholeGame by real X11 key events: press (a key, then a pause), and N, 1 to 6,
// P, G, M and E for new_game_item, card, play_button, go_button, menu_button and exit_item. A
// test adds sound_item and lay_away_button.
extern const char *const KeyPresses;

// A guard against a game that hangs, with room for a machine busy with other tests: a whole
// game takes about 200 s on an idle one.
constexpr int WholeGameSeconds = 900;

// The game in its window in a run folder whose tables (the standard level's and the expert's)
// any session enters: their tenth entry is at -1 games. The game's command line is read from
// options.txt in the folder, when the test writes one.
class GameWindowTopTen : public testing::Test {
  protected:
    void SetUp() override;

    // The run ended with the status EXIT GAME gives.
    void Run(const std::string &Script, int Seconds = 120);

    // From the menu on the title page, one whole game with the sound off (which spares the
    // attention signals' time), then EXIT GAME and the initials. The player's part is played
    // blindly whenever the message row asks for it, through the Controls, shell functions of the
    // script: lay_away_button and the first card (card 1) twice; play_button, the card places
    // from the left until a card leaves the fan, play_button again, and go_button when no card
    // fitted; sound_item and new_game_item in the menu on the title page, menu_button and
    // exit_item in the game; an aside over the message row (a stray key refused) is taken away
    // with a key. The game is over when a side's front peg stands in the game hole (a total of
    // 121 or more), which a watcher apart from the play looks for, however slow the play's
    // steps are on a busy machine; at the next game's lay-away, every peg back at its start (seen
    // in nextgame.png), the menu opens. The table as each lay-away of the game waited is kept in
    // handN.png (N from 1; a lay-away looked at twice is there twice), and as the game ended in
    // final.png. Checks that a side won, that the Table of the session's level holds the session
    // and that the other table is as it was.
    void PlayAWholeGame(const std::string &Controls, const std::string &Table = "TopTenC.dat");

    // What is wrong with the Table after a session of Won games left with the initials ABC.
    std::string TableProblem(int Won, const std::string &Table = "TopTenC.dat") const;

    const support::RunFolder Folder;
    const std::filesystem::path &Dir = Folder.Path();
    std::map<std::string, std::vector<unsigned char>> Before; // each table as the game found it
};

} // namespace game_window
