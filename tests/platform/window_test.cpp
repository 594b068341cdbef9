// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The test pattern program in a real window on a virtual X display, seen through screenshots.
#include "tests/support/folders.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the demo under xvfb-run: a screenshot of the pattern, a click at window (400, 300), a
// screenshot, PgDn, a screenshot of the text screen, Enter; each screenshot once the window
// shows what it is taken for.
const char *Script = R"(#!/bin/sh
cd "$1"
SDL_AUDIODRIVER=dummy "$2" > out.txt 2> err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || { kill $pid; echo "no window" > status.txt; exit 1; }
shot_when pattern 5,5=0000AA 100,70=FFFF55 320,70=AA0000 500,190=FFFF55
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 400 300
sleep 0.3
xdotool click 1
shot_when clicked 195,150=55FF55 201,155=FFFFFF
xdotool key Next
shot_when text 84,128=AA0000 89,152=AAAAAA
xdotool key Return
wait $pid
echo $? > status.txt
)";

// With the renderer the backend chooses (under Xvfb SDL's software one, which presents only the
// parts that change) and with the accelerated one named (Mesa's GL, presenting whole frames).
class RealWindow : public ::testing::TestWithParam<const char *> {};

INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, ::testing::Values("", "opengl"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return *info.param ? std::string(info.param) : "chosen";
                         });

TEST_P(RealWindow, ShowsThePatternFollowsTheMouseAndReadsKeys) {
    if (!support::OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const std::string renderer = GetParam();
    struct NamedRenderer {
        explicit NamedRenderer(const std::string &name) {
            name.empty() ? unsetenv("SDL_RENDER_DRIVER")
                         : setenv("SDL_RENDER_DRIVER", name.c_str(), 1);
        }
        ~NamedRenderer() {
            unsetenv("SDL_RENDER_DRIVER");
        }
    } named(renderer);
    const fs::path dir =
        support::ArtifactsDir() / "platform_window" / (renderer.empty() ? "chosen" : renderer);
    fs::create_directories(dir);
    fs::remove(dir / "status.txt");
    ASSERT_EQ(support::RunUnderXvfb(Script, dir, PLATFORMDEMO), 0)
        << support::ReadFile(dir / "err.txt");
    EXPECT_EQ(support::ReadFile(dir / "status.txt"), "0\n");
    EXPECT_EQ(support::ReadFile(dir / "out.txt"), "click 200 150\nkey 0 81\n");

    {
        const support::WindowShot p(dir / "pattern.png"); // twice 640 x 480
        EXPECT_EQ(p.At(5, 5), 0x0000AAu);                 // colour 0 in the background colour, blue
        EXPECT_EQ(p.At(0, 240), 0xAAAAAAu);               // the light grey frame
        EXPECT_EQ(p.At(100, 70), 0xFFFF55u);              // the flood fill
        EXPECT_EQ(p.At(320, 70), 0xAA0000u);              // the ellipse's inside
        EXPECT_EQ(p.At(280, 70), 0xFF5555u);              // and its outline
        EXPECT_EQ(p.At(500, 190), 0xFFFF55u);             // the copied image
        EXPECT_GT(p.Count(20, 140, 380, 147, 0xFFFFFFu), 150);  // 8 x 8 text
        EXPECT_GT(p.Count(140, 303, 600, 380, 0xFF5555u), 400); // the stroked title
    }

    {
        const support::WindowShot p(dir / "clicked.png");
        EXPECT_EQ(p.At(195, 150), 0x55FF55u); // the mark drawn at the click
        EXPECT_EQ(p.At(200, 150), 0x000000u); // the arrow's tip, over it
        EXPECT_EQ(p.At(201, 155), 0xFFFFFFu); // inside the arrow
    }

    {
        const support::WindowShot p(dir / "text.png");
        // Cells of 8 x 16 from y 40: the red row 6, "Text mode" from column 12 of row 8.
        EXPECT_EQ(p.At(84, 128), 0xAA0000u);
        EXPECT_EQ(p.At(89, 152), 0xAAAAAAu);
        EXPECT_EQ(p.At(84, 200), 0x000000u);
    }
}

} // namespace
