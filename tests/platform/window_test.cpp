// The test pattern program in a real window on a virtual X display, seen through screenshots.
#include "png_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string &program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the demo under xvfb-run: a screenshot of the pattern, a click at window (400, 300), a
// screenshot, PgDn, a screenshot of the text screen, Enter.
const char *Script = R"(#!/bin/sh
cd "$1"
"$2" > out.txt 2> err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || { kill $pid; echo "no window" > status.txt; exit 1; }
sleep 1
import -window "$wid" pattern.png
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 400 300
sleep 0.3
xdotool click 1
sleep 0.7
import -window "$wid" clicked.png
xdotool key Next
sleep 0.7
import -window "$wid" text.png
xdotool key Return
wait $pid
echo $? > status.txt
)";

class WindowPicture {
  public:
    explicit WindowPicture(const RgbPicture &p) : picture(p), scale(p.width / 640) {}
    // The colour shown for a pixel of the 640 x 480 picture.
    std::uint32_t At(int x, int y) const {
        return picture.At(x * scale + scale / 2, y * scale + scale / 2);
    }
    int Count(int left, int top, int right, int bottom, std::uint32_t colour) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                n += At(x, y) == colour;
            }
        }
        return n;
    }
    const RgbPicture &picture;
    int scale;
};

TEST(RealWindow, ShowsThePatternFollowsTheMouseAndReadsKeys) {
    if (!OnPath("xvfb-run")) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const fs::path dir = fs::path(ArtifactPath("platform_window"));
    fs::create_directories(dir);
    fs::remove(dir / "status.txt");
    const fs::path script = dir / "run.sh";
    std::ofstream(script) << Script;
    const std::string command = "timeout 120 xvfb-run -a -s '-screen 0 1600x1200x24' sh '" +
                                script.string() + "' '" + dir.string() + "' '" PLATFORMDEMO "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "err.txt");
    EXPECT_EQ(ReadFile(dir / "status.txt"), "0\n");
    EXPECT_EQ(ReadFile(dir / "out.txt"), "click 200 150\nkey 0 81\n");

    RgbPicture shot;
    ASSERT_TRUE(ReadPng((dir / "pattern.png").string(), shot));
    EXPECT_EQ(shot.width, 1280); // twice 640 x 480 on a 1600 x 1200 screen
    EXPECT_EQ(shot.height, 960);
    {
        const WindowPicture p(shot);
        EXPECT_EQ(p.At(5, 5), 0x0000AAu);     // colour 0 in the background colour, blue
        EXPECT_EQ(p.At(0, 240), 0xAAAAAAu);   // the light grey frame
        EXPECT_EQ(p.At(100, 70), 0xFFFF55u);  // the flood fill
        EXPECT_EQ(p.At(320, 70), 0xAA0000u);  // the ellipse's inside
        EXPECT_EQ(p.At(280, 70), 0xFF5555u);  // and its outline
        EXPECT_EQ(p.At(500, 190), 0xFFFF55u); // the copied image
        EXPECT_GT(p.Count(20, 140, 380, 147, 0xFFFFFFu), 150);  // 8 x 8 text
        EXPECT_GT(p.Count(140, 303, 600, 380, 0xFF5555u), 400); // the stroked title
    }

    ASSERT_TRUE(ReadPng((dir / "clicked.png").string(), shot));
    {
        const WindowPicture p(shot);
        EXPECT_EQ(p.At(195, 150), 0x55FF55u); // the mark drawn at the click
        EXPECT_EQ(p.At(200, 150), 0x000000u); // the arrow's tip, over it
        EXPECT_EQ(p.At(201, 155), 0xFFFFFFu); // inside the arrow
    }

    ASSERT_TRUE(ReadPng((dir / "text.png").string(), shot));
    {
        const WindowPicture p(shot);
        // Cells of 8 x 16 from y 40: the red row 6, "Text mode" from column 12 of row 8.
        EXPECT_EQ(p.At(84, 128), 0xAA0000u);
        EXPECT_EQ(p.At(89, 152), 0xAAAAAAu);
        EXPECT_EQ(p.At(84, 200), 0x000000u);
    }
}

} // namespace
