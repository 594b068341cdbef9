// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// One whole game played with the keyboard alone in the real window on a virtual X display: every
// choice a real X11 key event from xdotool, the table read back from screenshots.
#include "game_window.h"
#include "tests/support/folders.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The controls of a whole game played with keys only: S and N in the menu; L and the first card
// (1), after H once; P and the card places; G; M opens the menu and E leads to the initials.
const std::string KeyControls = game_window::KeyPresses + std::string(R"SH(
sound_item() { press s; }
hinted=
lay_away_button() {
  if [ -z "$hinted" ]; then
    press h
    # The frame shows on the left edge of the two cards it marks.
    for try in $(seq 1 80); do
      case "$(colours 223,390 239,390 255,390 271,390 287,390 303,390)" in
        *FF55FF*) break ;;
      esac
      sleep 0.25
    done
    cp shot.png hint.png
    hinted=yes
  fi
  press l
}
)SH");

constexpr std::uint32_t LightMagenta = 0xFF55FF;

class KeyboardWindow : public game_window::GameWindowTopTen {};

TEST_F(KeyboardWindow, AWholeGamePlayedWithKeysAlone) {
    PlayAWholeGame(KeyControls);
    const fs::path Shots = support::ArtifactsDir() / "keyboard_window";
    fs::create_directories(Shots);
    for (const char *Shot : {"hint.png", "nextgame.png", "initials.png"}) {
        if (fs::exists(Dir / Shot)) {
            fs::copy_file(Dir / Shot, Shots / Shot, fs::copy_options::overwrite_existing);
        }
    }
    const support::WindowShot Hint(Dir / "hint.png");
    EXPECT_GT(Hint.Count(223, 330, 415, 478, LightMagenta), 300) << "two cards framed by H";
    EXPECT_EQ(Hint.Count(0, 0, 639, 329, LightMagenta), 0) << "a frame beyond the fan";
}

} // namespace
