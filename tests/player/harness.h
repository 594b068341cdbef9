// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the player tests share: clicks given the way a person gives them, the recognition of the
// game's waits, and the table as a person sees it.
#include "tests/support/folders.h"
#include "tests/support/table.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace playertest {

using support::ArtifactsDir;
using support::ButtonPoint;
using support::ButtonShownPressed;
using support::Point;
using support::RunFolder;

Point CardPoint(int Posn); // fan position, inside its rectangle's visible part
Point MenuRowPoint(int XMenu, int YMenu, int Row);

// A press at the current virtual time and its release HoldMs later, as a person clicks.
void Click(Point p, int Buttons = 1, unsigned long HoldMs = 150);

// The colour a person sees at a point of the table.
int ColourAt(int x, int y);
int MessageColour(); // the fill of the message row

// Every pixel of the graphics screen, as an image.
std::vector<unsigned char> Screen();
// The same without one rectangle.
std::vector<unsigned char> ScreenExcept(int Left, int Top, int Right, int Bottom);

// The whole game state that a click could change.
std::vector<int> GameState();

// Starts the graphics and lays out an empty table with the pictures loaded, for tests that
// call the turn routines directly. The picture file is the run folder's.
void SetUpTable();

// Clicks given one at a time, each at a mouse read of a wait once the click before has been
// released, with checks of the state in between. A wait that finds the script finished throws
// ScriptEnded.
struct ScriptEnded {
    std::string After; // the last step done
};
class Script {
  public:
    void Add(Point p, std::string Note, std::function<void()> Check = nullptr, int Buttons = 1,
             unsigned long HoldMs = 150);
    // A finger's tap there instead of a click (pressed and released at once).
    void Tap(Point p, std::string Note, std::function<void()> Check = nullptr);
    void Expect(std::string Note, std::function<void()> Check); // at the next wait, no click
    // Keys typed instead of a click, as getch gives them (an extended key is 0, its scan code).
    void Keys(std::vector<int> Codes, std::string Note, std::function<void()> Check = nullptr);
    void Install(); // as the headless poll callback
    void Poll();    // what the callback does, for a callback of a test's own
    bool Finished() const;
    std::function<void()> Observer; // called at every poll

  private:
    struct Step {
        Point At;
        int Buttons;
        unsigned long HoldMs;
        std::string Note;
        std::function<void()> Check;
        std::vector<int> Codes;
        bool Finger = false;
    };
    std::deque<Step> Steps_;
    std::vector<std::string> Done_;
    unsigned long NextFreeMs_ = 0;
};

} // namespace playertest
