// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The STATISTICS screen: a page a level in the top-ten screen's frame, paged by keys and taps,
// the counts of a level started again only after the question, and a damaged file said so.
#include "textscreen_test.h"

#include "core/options.h"
#include "core/record.h"
#include "textscreens/statistics.h"
#include "textscreens/topten.h"

namespace {

// Drives ShowStatistics with scripted keys or timed taps and checks both what it showed and what
// it left on disk. Before a test the fixture writes the counts of Played() as the statistics file;
// a test that needs another state replaces or removes it. Each read leaves a copy in shots, so
// with keys a shot's index is the number of codes read before it. With taps the number of reads is
// not fixed, and the tests compare changes instead.
Record Played() {
    Record Counts;
    LevelRecord &Standard = Counts.Levels[0];
    Standard.Games = 3, Standard.Won = 2, Standard.Lost = 1, Standard.Abandoned = 1;
    Standard.Run = 1, Standard.LongestRun = 2, Standard.SkunksGiven = 1;
    Standard.DealerHands = 10, Standard.DealerPegging = 25, Standard.DealerHand = 80;
    Standard.DealerCrib = 45, Standard.PoneHands = 9, Standard.PonePegging = 20;
    // Cards 13 apart share a rank: 4, 17, 30 and 43 are shown as the four fours. The fifth number
    // is the starter, 16 being the 3H just below 17, the 4H.
    Standard.PoneHand = 70, Standard.BestHand = {24, {4, 17, 30, 43, 16}};
    Standard.BestCrib = {12, {5, 18, 31, 11, 44}}, Standard.BestPegging = 9;
    // The total comes to 432630, which over 19 lay-aways is 22770, half of 45540. The two recent
    // gaps average to the same half, so both figures on the lay-aways line read 0.50.
    Standard.LayAways = 19, Standard.GapTotal = 19 * 45540 / 2, Standard.RecentGaps = {0, 45540};
    Counts.Levels[1].Games = Counts.Levels[1].Lost = 1;
    return Counts;
}

class StatisticsScreen : public TextScreenTest {
  protected:
    // The base class goes first because it makes the test's own folder, where the file belongs.
    // ThisSession is a global, so a level set by another test must not carry over.
    void SetUp() override {
        TextScreenTest::SetUp();
        ThisSession = {};
        WriteBytes(StatisticsFile, EncodeRecord(Played()));
    }
    void TearDown() override {
        ThisSession = {};
        TextScreenTest::TearDown();
    }
    std::string Row(size_t Shot, int y) {
        return Cells(shots.at(Shot), y, 21, 59);
    }
};

std::string Trimmed(std::string Text) {
    // On a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text goes; the second erase then works on an empty string.
    Text.erase(Text.find_last_not_of(' ') + 1);
    Text.erase(0, Text.find_first_not_of(' '));
    return Text;
}

TEST_F(StatisticsScreen, ShowsEachLevelOnAPageOfItsOwnInTheTopTenFrame) {
    // The five codes 0, 81, 0, 73, 13 make five shots: 0 is the first page, 2 the page after PgDn,
    // 4 the page after PgUp, while 1 and 3 fall between the two codes of a key.
    Keys(PgDn + PgUp + std::vector<int>{Enter});
    SavePictureAt(0, "statistics_standard");
    EXPECT_EQ(Run(ShowStatistics), -1);
    ASSERT_EQ(shots.size(), 5u); // a page key is two codes, each read on the page
    const Screen &Standard = shots[0];
    for (int y : {3, 21}) {
        for (int x = 20; x <= 60; x++) {
            EXPECT_EQ(Standard[80 * y + x].attribute, WhiteOnRed) << x << "," << y;
        }
    }
    EXPECT_EQ(Trimmed(Row(0, 5)), "STATISTICS");
    EXPECT_EQ(Trimmed(Row(0, 6)), "STANDARD LEVEL");
    const std::vector<std::string> Lines = DescribeLevel(Played().Levels[0]);
    for (size_t i = 0; i < Lines.size(); i++) {
        // Cells includes its last column, so a line that starts at column 22 ends at 21 plus its
        // length: the 32 characters of the first line fill columns 22 to 53.
        EXPECT_EQ(
            Cells(Standard, 8 + static_cast<int>(i), 22, 21 + static_cast<int>(Lines[i].size())),
            Lines[i]);
    }
    EXPECT_EQ(Lines[0], "Games played    3  won 2  lost 1");
    EXPECT_EQ(Lines[1], "Win share     67%  abandoned 1");
    EXPECT_EQ(Lines[5], " as dealer     10  2.50   8.00  4.50");
    EXPECT_EQ(Lines[6], " as pone        9  2.22   7.78");
    EXPECT_EQ(Lines[7], "Best hand  24  4D 4H 4S 4C starter 3H");
    EXPECT_EQ(Lines[10], "Lay-aways gave up 0.50, last 2 0.50");
    EXPECT_EQ(Trimmed(Cells(Standard, 19, 21, 59)), "Press <cr> to quit");
    EXPECT_EQ(Trimmed(Row(2, 6)), "EXPERT LEVEL");
    EXPECT_EQ(Trimmed(Row(2, 8)), "Games played    1  won 0  lost 1");
    EXPECT_EQ(Trimmed(Row(4, 6)), "STANDARD LEVEL");
    for (const std::string &Line : Lines) {
        EXPECT_LE(Line.size(), static_cast<size_t>(StatisticsLineWidth)) << Line;
    }
    EXPECT_EQ(ReadBytes(StatisticsFile), EncodeRecord(Played())) << "looking changes nothing";
}

TEST_F(StatisticsScreen, OpensAtTheLevelInForceAndATapPagesOnThenLeaves) {
    ThisSession.level = Level::Expert;
    Taps({TopTap, LowTap, LowTap});
    EXPECT_EQ(Run(ShowStatistics), -1);
    std::vector<std::string> Pages; // the level shown, at each change
    for (size_t i = 0; i < shots.size(); i++) {
        // A tap may take more than one read, so equal neighbours are merged and just a change of
        // level counts. Three taps make two changes, and the last one leaves.
        if (Pages.empty() || Pages.back() != Trimmed(Row(i, 6))) {
            Pages.push_back(Trimmed(Row(i, 6)));
        }
    }
    EXPECT_EQ(Pages, (std::vector<std::string>{"EXPERT LEVEL", "STANDARD LEVEL", "EXPERT LEVEL"}));
}

TEST_F(StatisticsScreen, StartsALevelsCountsAgainOnlyWhenTheQuestionIsAnsweredYes) {
    // Seven codes, seven reads: shot 1 has the question after r, 2 the page after n, 4 the expert
    // page after both codes of PgDn, 5 its question after R, and 6 the page after y.
    Keys(Typed("rn") + PgDn + Typed("Ry") + std::vector<int>{Enter});
    SavePictureAt(1, "statistics_question");
    EXPECT_EQ(Run(ShowStatistics), -1);
    ASSERT_EQ(shots.size(), 7u);
    EXPECT_EQ(Trimmed(Row(1, 20)), "Start the STANDARD counts again? Y/N");
    EXPECT_EQ(Trimmed(Row(2, 8)), "Games played    3  won 2  lost 1") << "N keeps the counts";
    EXPECT_EQ(Trimmed(Row(5, 20)), "Start the EXPERT counts again? Y/N");
    EXPECT_EQ(Trimmed(Row(6, 20)), "The counts start again.");
    EXPECT_EQ(Trimmed(Row(6, 8)), "Games played    0  won 0  lost 0");
    Record Expected = Played();
    Expected.Levels[1] = {};
    EXPECT_EQ(ReadBytes(StatisticsFile), EncodeRecord(Expected));
}

// By touch too: a tap in the bottom quarter asks, and at the question a tap elsewhere is no, one
// in the bottom quarter yes; the words for a tap say so on the page and at the question.
TEST_F(StatisticsScreen, TheCountsStartAgainByTapsAfterTheQuestion) {
    constexpr Tap BottomQuarter{320, 400};
    // The keys row, the games and the words for a tap, at each change of what a read sees.
    std::vector<std::string> Seen;
    onRead = [&](size_t Read) {
        if (*TapHint() == '\0') {
            return; // a read while the button comes up
        }
        const std::string Now =
            Trimmed(Row(Read, 20)) + " | " + Trimmed(Row(Read, 8)) + " | " + TapHint();
        if (Seen.empty() || Seen.back() != Now) {
            Seen.push_back(Now);
        }
    };
    Taps({BottomQuarter, LowTap, BottomQuarter, BottomQuarter}, {Enter});
    EXPECT_EQ(Run(ShowStatistics), -1);
    const std::string Page = "Tap: next page. Tap the bottom quarter: start the counts again.",
                      Question = "Tap: no. Tap the bottom quarter: yes.",
                      Played = "Games played    3  won 2  lost 1",
                      Fresh = "Games played    0  won 0  lost 0";
    EXPECT_EQ(Seen, (std::vector<std::string>{
                        "<PgDn> <PgUp> level, R start again | " + Played + " | " + Page,
                        "Start the STANDARD counts again? Y/N | " + Played + " | " + Question,
                        "<PgDn> <PgUp> level, R start again | " + Played + " | " + Page,
                        "Start the STANDARD counts again? Y/N | " + Played + " | " + Question,
                        "The counts start again. | " + Fresh + " | " + Page}));
    // The local string Played hides the function here, so the :: is needed to reach it.
    Record Expected = ::Played();
    Expected.Levels[0] = {};
    EXPECT_EQ(ReadBytes(StatisticsFile), EncodeRecord(Expected));
}

TEST_F(StatisticsScreen, ADamagedFileIsSaidSoAndLeftUntilTheCountsStartAgain) {
    const std::string Damaged = "cribbage statistics 9\nfrom a later version\n";
    WriteBytes(StatisticsFile, Damaged);
    Keys(std::vector<int>{Enter});
    SavePictureAt(0, "statistics_damaged");
    EXPECT_EQ(Run(ShowStatistics), -1);
    EXPECT_EQ(Trimmed(Row(0, 8)), "StatsC.dat is damaged, or was");
    EXPECT_EQ(Trimmed(Row(0, 20)), "R: start the counts again");
    EXPECT_EQ(ReadBytes(StatisticsFile), Damaged);

    // shots still holds the first run's copies, so the second run is counted from here: Before is
    // its first page, Before + 1 the question after r, Before + 2 the page after y.
    const size_t Before = shots.size();
    Keys(Typed("ry") + std::vector<int>{Enter});
    EXPECT_EQ(Run(ShowStatistics), -1);
    ASSERT_EQ(shots.size(), Before + 3);
    EXPECT_EQ(Trimmed(Row(Before + 1, 20)), "Start all the counts again? Y/N");
    EXPECT_EQ(ReadBytes(StatisticsFile), EncodeRecord(Record{}));
    EXPECT_EQ(Trimmed(Row(Before + 2, 6)), "STANDARD LEVEL");
    EXPECT_EQ(Trimmed(Row(Before + 2, 20)), "The counts start again.");
}

TEST_F(StatisticsScreen, AFileThatCannotBeOpenedIsSaidSoAndNothingIsMade) {
    std::filesystem::remove(StatisticsFile);
    // r and y would start the counts again if the question were put; here they must create no
    // file, and Enter leaves.
    Keys(Typed("ry") + std::vector<int>{Enter});
    EXPECT_EQ(Run(ShowStatistics), -1);
    EXPECT_EQ(Trimmed(Row(0, 8)), "StatsC.dat cannot be opened");
    EXPECT_FALSE(std::filesystem::exists(StatisticsFile));
}

} // namespace
