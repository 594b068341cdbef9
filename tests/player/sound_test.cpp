// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "tests/support/case_name.h"

#include "core/score.h"
#include "core/show.h"
#include "player/layaway.h"

namespace {

using namespace playertest;

// Checks which tones the game makes, when and for how long, on the headless clock, with the sound
// on and off. The table-driven test runs one action per case under both settings and compares the
// tones heard and the time taken. The second test lays two cards away twice, switching the sound
// off through the menu in the second round, and compares the click tones and the time of both. The
// global Tone holds the setting, 0 meaning off.
struct Heard {
    unsigned Frequency;
    unsigned long StartMs, LengthMs; // from the start of the action
};

// Lets EXPECT_EQ compare whole lists of tones; the operator below prints them when they differ.
bool operator==(const Heard &a, const Heard &b) {
    return a.Frequency == b.Frequency && a.StartMs == b.StartMs && a.LengthMs == b.LengthMs;
}

std::ostream &operator<<(std::ostream &out, const Heard &h) {
    return out << h.Frequency << " Hz at " << h.StartMs << " for " << h.LengthMs;
}

struct SoundCase {
    const char *Name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*Action)();
    std::vector<Heard> Tones;     // with the sound on
    unsigned long LengthMs;       // with the sound on
    unsigned long SilentLengthMs; // with the sound off
};

// Times add up from the tones: the signal's second tone starts at 290 and lasts 190, so it ends at
// 480. A win has 200 ms of tones and a pause of 1000 that stays with the sound off, while the
// signal then takes no time at all.
const SoundCase SoundCases[] = {
    {"a score", [] { UpdateScore(3, 2); }, {{2200, 0, 300}}, 300, 300},
    {"the attention signal", AttentionBeep, {{1700, 0, 190}, {1700, 290, 190}}, 480, 0},
    {"the player's win",
     [] {
         PTotScore = 121;
         DeclareAWinner();
     },
     {{450, 0, 100}, {550, 100, 100}},
     1200,
     1000},
    {"the computer's win",
     [] {
         HTotScore = 121;
         DeclareAWinner();
     },
     {{100, 0, 100}, {300, 100, 100}},
     1200,
     1000},
};

void PrintTo(const SoundCase &c, std::ostream *Out) {
    for (const Heard &h : c.Tones) {
        *Out << h << " ms, ";
    }
    *Out << "over in " << c.LengthMs << " ms (" << c.SilentLengthMs << " ms with the sound off)";
}

class Sounds : public TableTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(Sounds, AreHeardAtTheirFrequenciesAndLengthsAndNotAtAllWithTheSoundOff) {
    const SoundCase &c = GetParam();
    for (int setting : {2200, 0}) {
        // The action before may have left scores and a win behind, so each setting starts from a
        // fresh state.
        ResetGameState();
        Tone = setting;
        headless::ClearTones();
        const unsigned long start = headless::NowMs();
        c.Action();
        std::vector<Heard> heard;
        for (const auto &t : headless::Tones()) {
            // The clock runs on between actions; taking off the start makes the times relative to
            // this one.
            heard.push_back({t.frequency, t.startMs - start, t.durationMs});
        }
        EXPECT_EQ(heard, setting ? c.Tones : std::vector<Heard>{}) << "Tone " << setting;
        EXPECT_EQ(headless::NowMs() - start, setting ? c.LengthMs : c.SilentLengthMs)
            << "Tone " << setting;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Sounds, ::testing::ValuesIn(SoundCases),
                         [](const auto &info) { return support::CaseName(info.param.Name); });

using SoundSetting = TableTest;

TEST_F(SoundSetting, SoundOnOffSilencesTheClickTonesButKeepsTheirPause) {
    struct Outcome {
        std::vector<unsigned> Frequencies;
        unsigned long LengthMs;
    };
    std::vector<Outcome> runs;
    for (bool SwitchOff : {false, true}) {
        GiveHand({CardOf(1, Spades), CardOf(5, Hearts), CardOf(9, Clubs), CardOf(11, Hearts),
                  CardOf(13, Diamonds), CardOf(7, Spades)});
        NumCribCards = 2;
        Tone = 2200;
        if (SwitchOff) { // the menu from the first wait, SOUND ON/OFF, MENU closes it
            Clicks.Add(ButtonPoint(MenuButton), "MENU");
            Clicks.Add(MenuRowPoint(XPlayB, YPlayB + 17, 3), "SOUND ON/OFF");
            // Drops what was heard before the sound went off, so that the list can be expected
            // empty.
            Clicks.Add(ButtonPoint(MenuButton), "MENU closes", [] { headless::ClearTones(); });
        }
        Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS", [] {
            // With the sound on, clears the tones from before the lay-away so only the card clicks
            // remain. With it off nothing is cleared, and a stray tone would fail the test.
            if (Tone == 2200) {
                headless::ClearTones();
            }
        });
        unsigned long start = 0;
        // Timing starts at the first card, which leaves the extra menu clicks of the second round
        // out of the comparison.
        Clicks.Add(CardPoint(1), "a card", [&start] { start = headless::NowMs(); });
        Clicks.Add(CardPoint(1), "another");
        Run(DoLayAwayP);
        Outcome r{{}, headless::NowMs() - start};
        for (const auto &t : headless::Tones()) {
            r.Frequencies.push_back(t.frequency);
        }
        runs.push_back(r);
    }
    EXPECT_EQ(runs[0].Frequencies, (std::vector<unsigned>{2200, 2200}));
    EXPECT_TRUE(runs[1].Frequencies.empty()) << "a tone with the sound off";
    EXPECT_EQ(Tone, 0);
    EXPECT_EQ(runs[0].LengthMs, runs[1].LengthMs) << "the click's pause stays";
}

} // namespace
