// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A fixture for the text screens: a fresh folder of its own for every test (the screens read
// and write their files in the current folder), scripted keys and copies of the screen.
#include "platform/console.h"
#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Screen = std::vector<texel>;

constexpr int Enter = 13;
inline const std::vector<int> PgDn = {0, 81}, PgUp = {0, 73};

// Key codes of a text, each character one code.
std::vector<int> Typed(const std::string &text);
std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b);
std::vector<int> operator*(const std::vector<int> &keys, int times);

// Characters of cells x0..x1 of row y (0-based, both included).
std::string Cells(const Screen &screen, int y, int x0, int x1);
// The whole screen, rows separated by line ends.
std::string Text(const Screen &screen);
Screen CurrentScreen();

void WriteBytes(const std::string &name, const std::string &bytes);
std::string ReadBytes(const std::string &name); // empty when it cannot be read

// A tap or click on a text screen: where, with which buttons, and how long they stay down.
struct Tap {
    int x, y;
    int buttons = 1;
    unsigned long holdMs = 50;
};
constexpr Tap LowTap{320, 300}, TopTap{320, 60}; // in the page's lower part and its top quarter
constexpr unsigned long TapEveryMs = 1000;

class TextScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Gives these codes, one to each key read; a read beyond them finds no key (the headless
    // console then throws headless::Starved). The screen is kept as it stood at each read.
    void Keys(std::vector<int> codes);
    // Queues these taps, one a second from a second on; then these keys, one a second after
    // the last tap.
    void Taps(const std::vector<Tap> &taps, const std::vector<int> &keysAfter = {});
    // Runs a screen: the exit status when it ended the program, -1 when it returned.
    int Run(const std::function<void()> &screen);
    // Saves what the screen shows in the artifacts folder, for people to look at: now, or as
    // it stands at key read number `read` (from 0) of the next run.
    void SavePicture(const std::string &name);
    void SavePictureAt(size_t read, const std::string &name);

    std::vector<Screen> shots; // the screen at each key read, before the key
    // Called at each key read, after its copy of the screen, with the number of the read.
    std::function<void(size_t read)> onRead;

  private:
    std::unique_ptr<support::TempFolder> folder;
    std::vector<int> script;
    size_t next = 0;
    std::map<size_t, std::string> pictures;
};
