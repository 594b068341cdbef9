// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "window.h"

#include "folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace support {

namespace {

// Runs a program in a real window and reads back what it showed. RunUnderXvfb puts the shell
// helpers and a test's script into one file and runs it; the screenshots the script leaves in Dir
// are then opened as WindowShot or copied away by KeepScreenshots. Scale must agree with the
// virtual screen's size: 1600 x 1200 holds the 640 x 480 table twice each way, the factor the
// shell's pixel_format works out for itself.
constexpr int Scale = 2; // window pixels a drawn pixel's side

} // namespace

bool OnPath(const std::string &program) {
    // command -v succeeds when the shell can find the program; its output is thrown away, as the
    // status alone answers.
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

// Shell functions every window script may call once $wid names the program's window: they wait
// for what the window shows instead of sleeping. A script may define its own fail.
const char *const WindowHelpers = R"SH(
fail() { echo "$*" > status.txt; exit 1; }
# The window's size: WIDTH HEIGHT.
size() {
  xdotool getwindowgeometry --shell "$wid" | sed -n 's/^WIDTH=//p;s/^HEIGHT=//p' | tr '\n' ' '
}
# ImageMagick's format for the colours (RRGGBB and a blank each) of the table pixels given as
# x,y, in a window of the size given first: the table scaled by the largest whole factor that
# fits, centred.
pixel_format() {
  width=$1 height=$2
  shift 2
  s=$(( width / 640 < height / 480 ? width / 640 : height / 480 ))
  for point in "$@"; do
    printf '%%[hex:u.p{%d,%d}] ' $(( (width - 640 * s) / 2 + ${point%,*} * s + s / 2 )) \
      $(( (height - 480 * s) / 2 + ${point#*,} * s + s / 2 ))
  done
}
# The colours the window shows now at the table pixels given as x,y: RRGGBB, each followed by a
# blank.
colours() {
  import -window "$wid" shot.png
  convert shot.png -format "$(pixel_format $(size) "$@")" info:
}
# Takes screenshots into NAME.png until every condition holds, a condition being x,y=RRGGBB or
# x,y!=RRGGBB for a table pixel; after twenty seconds the script fails, naming the shot.
shot_when() {
  name=$1
  shift
  conditions="$*"
  points=
  for condition in $conditions; do
    point=${condition%%=*}
    points="$points ${point%!}"
  done
  for try in $(seq 1 80); do
    import -window "$wid" "$name.png"
    set -- $(convert "$name.png" -format "$(pixel_format $(size) $points)" info:)
    held=yes
    for condition in $conditions; do
      case $condition in
        *!=*) [ "$1" != "${condition##*=}" ] || held=no ;;
        *) [ "$1" = "${condition##*=}" ] || held=no ;;
      esac
      [ $# -gt 0 ] && shift
    done
    [ $held = yes ] && return
    sleep 0.25
  done
  fail "$name: not $conditions after twenty seconds"
}
# Waits until the table pixel x, y shows the colour; after twenty seconds the script fails, naming
# what was awaited.
until_shows() {
  for try in $(seq 1 80); do
    [ "$(colours "$1,$2")" = "$3 " ] && return
    sleep 0.25
  done
  fail "no $4 on the screen after twenty seconds"
}
)SH";

int RunUnderXvfb(const std::string &Script, const fs::path &Dir, const std::string &Program,
                 int Seconds) {
    const fs::path script = Dir / "run.sh";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the shell starts. The helpers come first, so that a fail defined in Script replaces
    // theirs.
    std::ofstream(script) << WindowHelpers << Script;
    // The -a option picks a free display number, so runs can go on side by side. Inside the
    // script, $1 is Dir and $2 is Program.
    const std::string command = "timeout " + std::to_string(Seconds) +
                                " xvfb-run -a -s '-noreset -screen 0 1600x1200x24' sh '" +
                                script.string() + "' '" + Dir.string() + "' '" + Program + "'";
    return std::system(command.c_str());
}

void KeepScreenshots(const fs::path &Dir, const std::string &Name) {
    const fs::path shots = ArtifactsDir() / Name;
    fs::create_directories(shots);
    for (const auto &entry : fs::directory_iterator(Dir)) {
        if (entry.path().extension() == ".png") {
            // Shots of the same name from an earlier run are replaced; without this option
            // copy_file would throw on them.
            fs::copy_file(entry.path(), shots / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

WindowShot::WindowShot(const fs::path &png) {
    // A constructor cannot use the fatal ASSERT macros, so the object exists even after a failure
    // here, and At has to check the size again.
    EXPECT_TRUE(ReadPng(png.string(), Picture_)) << png;
    EXPECT_EQ(Picture_.width, 640 * Scale) << png;
    EXPECT_EQ(Picture_.height, 480 * Scale) << png;
}

std::uint32_t WindowShot::At(int x, int y) const {
    // Guards the lookup below against a picture too small for the coordinates.
    if (Picture_.width != 640 * Scale || Picture_.height != 480 * Scale) {
        return 0xDEAD; // in no palette
    }
    // Reads inside the pixel's enlarged square: with Scale 2, table pixel (10, 5) is taken from
    // (21, 11) of the shot.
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
