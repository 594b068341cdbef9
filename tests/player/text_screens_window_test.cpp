// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The text screens in the real window on a virtual X display: clicks page the instructions and
// leave them and BIG WINNERS, as taps do on the web page. Real X11 clicks from xdotool.
#include "game_window.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// After the menu on the title page (game_window::ToTheMenu); every click is answered before the
// next: the page shown changes.
const char *Clicks = R"SH(
# A screenshot into NAME.png once the page's text differs from the shot PREVIOUS.png.
shot_changed() {
  for try in $(seq 1 80); do
    import -window "$wid" "$1.png"
    [ "$(compare -metric AE -extract 1024x576+144+144 "$1.png" "$2.png" null: 2>&1)" != 0 ] &&
      return
    sleep 0.25
  done
  fail "$1: the page did not change after twenty seconds"
}
click 300 374  # INSTRUCTIONS
shot_when page1 60,48=0000AA 210,73=AAAAAA  # the frame and the page's title
click 320 300
shot_changed page2 page1
click 320 60   # in the top quarter: back
shot_changed back page2
cp back.png page.png
for i in 1 2 3 4 5 6 7; do
  click 320 300
  shot_changed page8 page
  cp page8.png page.png
done
click 320 300  # on the last page: leaves
until_shows 268 360 5555FF "menu after the instructions"
click 300 390  # BIG WINNERS
until_shows 164 96 AA0000 "top-ten frame"
click 320 300
until_shows 268 360 5555FF "menu after BIG WINNERS"
kill $pid
echo ok > status.txt
)SH";

// The pixels of the text rows of an instructions page that differ between two shots.
int Differing(const support::WindowShot &a, const support::WindowShot &b) {
    int n = 0;
    for (int y = 72; y < 360; ++y) {
        for (int x = 72; x < 584; ++x) {
            n += a.At(x, y) != b.At(x, y);
        }
    }
    return n;
}

TEST(TextScreenWindow, ClicksPageTheInstructionsAndLeaveBothScreens) {
    if (!support::CanDriveWindows()) {
        GTEST_SKIP() << "xvfb-run, xdotool or imagemagick is not installed";
    }
    const support::RunFolder Folder;
    const fs::path &Dir = Folder.Path();
    ASSERT_EQ(
        support::RunUnderXvfb(std::string(game_window::ToTheMenu) + Clicks, Dir, CRIBBAGE_GAME, 90),
        0)
        << support::ReadFile(Dir / "status.txt") << support::ReadFile(Dir / "err.txt");
    EXPECT_EQ(support::ReadFile(Dir / "status.txt"), "ok\n");
    const support::WindowShot Page1(Dir / "page1.png"), Page2(Dir / "page2.png"),
        Back(Dir / "back.png"), Page8(Dir / "page8.png");
    EXPECT_GT(Differing(Page1, Page2), 1000) << "a click pages on";
    EXPECT_EQ(Differing(Page1, Back), 0) << "a click in the top quarter pages back";
    EXPECT_GT(Differing(Page2, Page8), 1000) << "seven clicks reach the last page";
}

} // namespace
