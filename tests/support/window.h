// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A program in a real window on a virtual X display: a shell script drives it with xdotool and
// takes screenshots, and the test reads them back as the 640 x 480 table.
#include "png_reader.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace support {

bool OnPath(const std::string &program);
// Whether xvfb-run, xdotool and ImageMagick's import are there to drive a real window.
bool CanDriveWindows();
std::string ReadFile(const std::filesystem::path &file); // empty when it cannot be read

// Writes the script to Dir/run.sh and runs `sh run.sh Dir Program` under xvfb-run, on a
// 1600 x 1200 screen where the window shows every pixel twice as wide and twice as high, for
// Seconds at most. The server never resets (-noreset): one that resets when its last client
// leaves refuses the connections made meanwhile, and the tools of a script come and go.
// Returns the status std::system gives. Once the script has set $wid to the window, it may wait
// for what the window shows with the shell functions given to every script (window.cpp):
// colours of table pixels, until_shows (a pixel's colour) and shot_when (a screenshot once
// pixels show their colours), each failing the run after twenty seconds through fail, which
// writes the reason to status.txt (a script may define its own).
int RunUnderXvfb(const std::string &Script, const std::filesystem::path &Dir,
                 const std::string &Program, int Seconds = 120);

// Copies the screenshots (*.png) of Dir into the artifacts' folder Name, for people to look at.
void KeepScreenshots(const std::filesystem::path &Dir, const std::string &Name);

// A screenshot of the window, seen as the 640 x 480 pixels the program draws. A shot that is
// not a readable picture of that window is a test failure, and shows no colour at all.
class WindowShot {
  public:
    explicit WindowShot(const std::filesystem::path &png);
    std::uint32_t At(int x, int y) const; // the colour shown for a pixel, as 0xRRGGBB
    // How many pixels of the rectangle (bounds included) show the colour.
    int Count(int left, int top, int right, int bottom, std::uint32_t colour) const;
    const RgbPicture &Picture() const {
        return Picture_;
    }

  private:
    RgbPicture Picture_;
};

} // namespace support
