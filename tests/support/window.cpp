/*
 * Runs a program in a window on a virtual display through a shell script and reads its screenshots
 * back in the program's own coordinates. RunUnderXvfb runs the script, WindowShot loads a picture
 * it took, and KeepScreenshots copies the pictures out for people to see.
 */
#include "window.h"

#include "folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace support {

namespace {

constexpr int Scale = 2; // window pixels a drawn pixel's side

} // namespace

bool OnPath(const std::string &program) {
    // The shell's own lookup sets the exit status, and its output is discarded so that a missing
    // tool leaves no noise in the test log.
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

bool CanDriveWindows() {
    return OnPath("xvfb-run") && OnPath("xdotool") && OnPath("import");
}

std::string ReadFile(const fs::path &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunUnderXvfb(const std::string &Script, const fs::path &Dir, const std::string &Program,
                 int Seconds) {
    const fs::path script = Dir / "run.sh";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the shell reads it.
    std::ofstream(script) << Script;
    // With -a, xvfb-run picks a free display number, so runs side by side do not collide. The
    // single quotes keep paths with spaces whole.
    const std::string command = "timeout " + std::to_string(Seconds) +
                                " xvfb-run -a -s '-screen 0 1600x1200x24' sh '" + script.string() +
                                "' '" + Dir.string() + "' '" + Program + "'";
    return std::system(command.c_str());
}

void KeepScreenshots(const fs::path &Dir, const std::string &Name) {
    const fs::path shots = ArtifactsDir() / Name;
    fs::create_directories(shots);
    for (const auto &entry : fs::directory_iterator(Dir)) {
        if (entry.path().extension() == ".png") {
            // Without overwriting, a picture kept from an earlier run would make the copy throw.
            fs::copy_file(entry.path(), shots / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

WindowShot::WindowShot(const fs::path &png) {
    // EXPECT is used because ASSERT contains a return statement with a value, which a constructor
    // does not allow.
    EXPECT_TRUE(ReadPng(png.string(), Picture_)) << png;
    EXPECT_EQ(Picture_.width, 640 * Scale) << png;
    EXPECT_EQ(Picture_.height, 480 * Scale) << png;
}

std::uint32_t WindowShot::At(int x, int y) const {
    if (Picture_.width != 640 * Scale || Picture_.height != 480 * Scale) {
        return 0xDEAD; // in no palette
    }
    // Each drawn pixel is a 2 x 2 block, and one pixel of it is sampled: x = 10 covers columns 20
    // and 21 and reads 21, and x = 639 reads 1279, the last column.
    return Picture_.At(Scale * x + Scale / 2, Scale * y + Scale / 2);
}

int WindowShot::Count(int left, int top, int right, int bottom, std::uint32_t colour) const {
    int n = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            n += At(x, y) == colour;
        }
    }
    return n;
}

} // namespace support
