// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The game itself in a real window on a virtual X display: a person's key and clicks through
// xdotool, the table seen through screenshots, the speaker heard through SDL's disk audio.
#include "game_window.h"
#include "tests/support/folders.h"
#include "tests/support/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// $1 the run folder, $2 the game. Points are table pixels; the window shows them twice as big.
// A click is a press and a release 150 ms apart.
const char *Script = R"SH(#!/bin/sh
cd "$1"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1/audio.raw" "$2" > out.txt 2> err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || { kill $pid; echo "no window" > status.txt; exit 1; }
click() {
  xdotool mousemove --window "$wid" $(($1 * 2 + 1)) $(($2 * 2 + 1))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
shot_when title 0,240=AAAAAA         # the table's frame
xdotool windowfocus --sync "$wid"
xdotool key space
shot_when menu 268,360=5555FF        # the menu's frame
click 308 358                        # NEW GAME
shot_when deal 35,441=0000AA 410,400!=00AAAA 140,240!=00AAAA  # "   LAY CARDS   ", six cards, the crib
click 98 382                         # LAY AWAY CARDS
shot_when laying 35,376=FFFF55       # pressed
click 231 400                        # the first card
until_shows 410 400 00AAAA "five cards in the fan"
click 231 400                        # and the one that took its place
shot_when laid 395,400=00AAAA 375,400!=00AAAA 170,240!=00AAAA 35,376=00AAAA  # four cards left
shot_when turn 35,441=0000AA 57,447=FFFFFF  # "  PLAY A CARD  ": after the starter and a lead
click 98 398                         # PLAY A CARD
until_shows 35 392 FFFF55 "PLAY A CARD pressed"
click 231 400                        # the first card
shot_when played 375,400=00AAAA 35,392=FFFF55  # three cards left
click 98 398                         # PLAY A CARD ends the turn
shot_when after 35,392=00AAAA        # released
click 136 430                        # MENU
shot_when ingamemenu 33,60=5555FF    # the menu over the play box
click 73 99                          # EXIT GAME
wait $pid
echo $? > status.txt
)SH";

// Written as 0xRRGGBB, the same digits the script's shot function waits for. Cyan is what shows
// where no card or pressed button covers the table.
constexpr std::uint32_t Blue = 0x0000AA, Cyan = 0x00AAAA, LightGrey = 0xAAAAAA,
                        LightBlue = 0x5555FF, LightRed = 0xFF5555, Yellow = 0xFFFF55;

// A tone in the disk audio file: a square wave of one frequency. Tones that follow one another
// without a pause are told apart by their frequency only.
struct ToneRun {
    // Times count from the start of the audio file. Frequency is 0 when a stretch had fewer than
    // two rises to measure between.
    double StartMs, LengthMs, Frequency;
};

// Splits the recording into tones: zero samples separate stretches, and within a stretch a change
// in the spacing of the rising edges starts a new tone. The samples are taken as 16-bit, one
// channel, at 44100 a second; another format would put times and frequencies out. A file that
// cannot be opened gives an empty list.
std::vector<ToneRun> ReadTones(const fs::path &path) {
    constexpr double Rate = 44100;
    std::vector<std::int16_t> samples;
    if (std::FILE *in = std::fopen(path.c_str(), "rb")) {
        std::int16_t sample;
        while (std::fread(&sample, sizeof sample, 1, in) == 1) {
            samples.push_back(sample);
        }
        std::fclose(in);
    }
    std::vector<ToneRun> runs;
    auto add = [&runs](size_t begin, size_t end, const std::vector<size_t> &rises) {
        // The mean spacing of the rises, which evens out rounding to whole samples. Rises at 100,
        // 120 and 140 give (140 - 100) / 2 = 20 samples, and 44100 / 20 = 2205 Hz.
        const double period = rises.size() > 1 ? static_cast<double>(rises.back() - rises.front()) /
                                                     static_cast<double>(rises.size() - 1)
                                               : 0;
        runs.push_back(
            {1000 * begin / Rate, 1000 * (end - begin) / Rate, period > 0 ? Rate / period : 0});
    };
    size_t i = 0;
    while (i < samples.size()) {
        // A square wave jumps between its two levels without resting at zero, so a zero sample
        // means silence.
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        size_t begin = i;
        std::vector<size_t> rises;
        for (++i; i < samples.size() && samples[i] != 0; ++i) {
            if (samples[i - 1] < 0 && samples[i] > 0) {
                // At least three rises, that is two spacings, are needed before a spacing is
                // judged against their mean.
                if (rises.size() > 2) {
                    const double period = static_cast<double>(rises.back() - rises.front()) /
                                          static_cast<double>(rises.size() - 1);
                    const double now = static_cast<double>(i - rises.back());
                    // The slack absorbs whole-sample rounding. At 2200 Hz the period is about 20
                    // samples and the slack about 2.6, so a spacing of 21 passes, while the 26 of
                    // a 1700 Hz tone cuts the stretch.
                    if (std::abs(now - period) > 0.08 * period + 1) { // the next tone began
                        add(begin, rises.back(), rises);
                        begin = rises.back();
                        // The last rise ends the old tone and begins the new one, so no samples
                        // are lost between them; the rise just found is then added as the new
                        // tone's second.
                        rises = {begin};
                    }
                }
                rises.push_back(i);
            }
        }
        // Closes the stretch at the silence or at the end of the file, where i is one past its
        // last sample.
        add(begin, i, rises);
    }
    return runs;
}

bool Near(double value, double expected, double tolerance) {
    return std::abs(value - expected) <= tolerance;
}

// A stretch at the click frequency made of one click tone, perhaps with scores right after. A
// loaded machine can only lengthen what the audio device hears of a tone, never shorten it.
bool HasClickTone(const ToneRun &t) {
    if (!Near(t.Frequency, 2200, 20)) {
        return false;
    }
    for (int scores = 0; scores < 4; ++scores) {
        // A click lasts 250 ms and a score 300 at the same frequency, so without a pause they
        // merge into one run. With up to three scores the accepted lengths are 220 to 370, 520 to
        // 670, 820 to 970 and 1120 to 1270 ms; a run of 450 fits none.
        const double expected = 250 + 300 * scores;
        if (t.LengthMs >= expected - 30 && t.LengthMs <= expected + 120) {
            return true;
        }
    }
    return false;
}

TEST(GameWindow, APersonStartsAGameLaysAwayAndPlaysACard) {
    if (!support::CanDriveWindows()) {
        GTEST_SKIP() << "xvfb-run, xdotool or imagemagick is not installed";
    }
    // The run folder is a temporary one; the screenshots go to the artifacts afterwards.
    const support::RunFolder folder;
    const fs::path &dir = folder.Path();
    // Copies the screenshots in its destructor, so they are kept even when an ASSERT leaves the
    // test early. It is declared after the run folder and therefore destroyed before it, while the
    // pictures still exist.
    struct KeepShots {
        const fs::path &Dir;
        ~KeepShots() {
            const fs::path shots = support::ArtifactsDir() / "player_window";
            fs::create_directories(shots);
            for (const auto &entry : fs::directory_iterator(Dir)) {
                if (entry.path().extension() == ".png") {
                    fs::copy_file(entry.path(), shots / entry.path().filename(),
                                  fs::copy_options::overwrite_existing);
                }
            }
        }
    } keep{dir};
    // Read before the run, to show afterwards that the game left the table alone.
    const std::string topTen = support::ReadFile(dir / "TopTenC.dat");
    // This is the script's own status; the game's is written to status.txt. Without a successful
    // run the screenshots may be absent, so the test stops here.
    ASSERT_EQ(support::RunUnderXvfb(Script, dir, CRIBBAGE_GAME), 0)
        << support::ReadFile(dir / "err.txt");
    EXPECT_EQ(support::ReadFile(dir / "status.txt"), "0\n") << "EXIT GAME ends with status 0";
    EXPECT_EQ(support::ReadFile(dir / "TopTenC.dat"), topTen) << "no game won, no entry";

    {
        const support::WindowShot title(dir / "title.png");
        EXPECT_EQ(title.At(0, 240), LightGrey);
        EXPECT_GT(title.Count(140, 303, 600, 440, LightRed), 400) << "the title";
    }
    {
        const support::WindowShot menu(dir / "menu.png");
        // The area ends at y 349, above the menu's rows, so the menu's own colours cannot count as
        // leftovers of the title.
        EXPECT_EQ(menu.Count(140, 303, 600, 349, LightRed), 0) << "the title is erased";
        EXPECT_EQ(menu.At(268, 360), LightBlue) << "the menu's frame";
        EXPECT_GT(menu.Count(270, 352, 370, 364, Blue), 30) << "NEW GAME";
    }
    {
        const support::WindowShot deal(dir / "deal.png");
        EXPECT_EQ(deal.At(33, 400), LightBlue) << "the information box";
        EXPECT_EQ(deal.At(35, 441), Blue) << "LAY CARDS in the message row";
        // The right end of the fan tells the number of cards. With six the last card covers x 303
        // to 415, with five 287 to 399, with four 271 to 383. So 410 is covered by six alone, 395
        // is bare at four, and 375 is bare at three.
        EXPECT_NE(deal.At(410, 400), Cyan) << "six cards in the fan";
        // The crib widens as cards are added: two cards cover x 140 but not 160, and four reach
        // past 170.
        EXPECT_NE(deal.At(140, 240), Cyan) << "the computer's two cards in the crib";
        EXPECT_EQ(deal.At(160, 240), Cyan);
    }
    EXPECT_EQ(support::WindowShot(dir / "laying.png").At(35, 376), Yellow)
        << "LAY AWAY CARDS pressed";
    {
        const support::WindowShot laid(dir / "laid.png");
        EXPECT_EQ(laid.At(35, 376), Cyan) << "LAY AWAY CARDS released";
        EXPECT_EQ(laid.At(395, 400), Cyan) << "four cards left in the fan";
        EXPECT_NE(laid.At(375, 400), Cyan);
        EXPECT_NE(laid.At(170, 240), Cyan) << "four cards in the crib";
    }
    {
        const support::WindowShot played(dir / "played.png");
        // The button stays down after the card is played, until the script clicks it again to end
        // the turn.
        EXPECT_EQ(played.At(35, 392), Yellow) << "PLAY A CARD pressed";
        EXPECT_EQ(played.At(375, 400), Cyan) << "three cards left in the fan";
        EXPECT_GT(played.Count(34, 27, 161, 64, 0xFFFFFF), 100) << "card labels in the play box";
    }
    EXPECT_EQ(support::WindowShot(dir / "after.png").At(35, 392), Cyan) << "PLAY A CARD released";
    EXPECT_EQ(support::WindowShot(dir / "ingamemenu.png").At(33, 60), LightBlue)
        << "the menu over the play box";

    // The attention signal, then the click tone of each card, at their frequencies.
    const std::vector<ToneRun> tones = ReadTones(dir / "audio.raw");
    std::string heard;
    // A readable list of all the tones, shown when one of the checks below fails.
    for (const ToneRun &t : tones) {
        heard += std::to_string(static_cast<int>(t.Frequency)) + " Hz for " +
                 std::to_string(static_cast<int>(t.LengthMs)) + " ms at " +
                 std::to_string(static_cast<int>(t.StartMs)) + "\n";
    }
    int attention = 0, clicks = 0;
    // Stops one short of the end so that tones[i + 1] exists. Adding 1 to i, rather than taking 1
    // from the size, also holds for an empty list.
    for (size_t i = 0; i + 1 < tones.size(); ++i) {
        const ToneRun &a = tones[i], &b = tones[i + 1];
        // The signal is two 190 ms tones whose starts are 290 ms apart, that is with a 100 ms
        // pause between, so it is recognised from a pair of neighbours.
        attention += Near(a.Frequency, 1700, 15) && Near(b.Frequency, 1700, 15) &&
                     Near(a.LengthMs, 190, 25) && Near(b.LengthMs, 190, 25) &&
                     Near(b.StartMs - a.StartMs, 290, 25);
        clicks += HasClickTone(a);
    }
    // Lower bounds, because the cards are not fixed by the script and the play may bring further
    // tones.
    EXPECT_GE(attention, 2) << "the lay-away's and the play's attention signals\n" << heard;
    EXPECT_GE(clicks, 3) << "two cards laid away and one played\n" << heard;
    // The first card of the lay-away is heard alone.
    auto first = std::find_if(tones.begin(), tones.end(),
                              [](const ToneRun &t) { return Near(t.Frequency, 2200, 20); });
    // Must stop the test here: first is dereferenced below, and finding it also proves that
    // tones.front() exists.
    ASSERT_NE(first, tones.end());
    // A lone click is 250 ms. A score joined to it would make about 550, well past the upper
    // limit.
    EXPECT_GE(first->LengthMs, 225) << heard;
    EXPECT_LE(first->LengthMs, 370) << "a score heard with it\n" << heard;
    // The second tone of the attention signal starts 290 ms after the first, so a click before
    // that would have cut into the signal.
    EXPECT_GT(first->StartMs, tones.front().StartMs + 290) << "after the attention signal";
}

using game_window::GameWindowTopTen;

// Leaving with none won enters the table: the initials are typed at once, each letter once
// whatever events SDL makes of it.
TEST_F(GameWindowTopTen, InitialsTypedAtTheCongratulationsCountEachKeyOnce) {
    // The newline ends the shell comment; without it the first line of TypeInitials would become
    // part of that comment and not run.
    Run(std::string(game_window::ToTheMenu) + "click 300 422  # EXIT GAME\n" +
        game_window::TypeInitials);
    EXPECT_EQ(TableProblem(0), "");
}

// The controls of a whole game played with clicks.
const char *MouseControls = R"SH(
sound_item() { click 300 406; }     # SOUND ON/OFF
new_game_item() { click 300 358; }  # NEW GAME
lay_away_button() { click 98 382; } # LAY AWAY CARDS
card() { click $((215 + 16 * $1)) 400; }
play_button() { click 98 398; }     # PLAY A CARD
go_button() { click 45 430; }       # GO
menu_button() { click 136 430; }    # MENU
exit_item() { click 73 99; }        # EXIT GAME in the menu over the play box
)SH";

TEST_F(GameWindowTopTen, InitialsTypedAfterAWholeGameCountEachKeyOnce) {
    PlayAWholeGame(MouseControls);
}

} // namespace
