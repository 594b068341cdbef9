// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The statistics file: its text and back, what is refused as damaged or foreign, and the safe
// rewrite that never writes over such a file.
#include "tests/support/folders.h"

#include "core/record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks the text form of the counts and the functions that read, change and restart the
// statistics file. Filled builds a record that decodes cleanly, and its encoding is the good text
// that the refusal cases then damage. The file tests write such text to StatisticsFile while a
// support::RunFolder is alive, call one of the file functions, and compare the bytes on disk with
// a fresh encoding. AddOneGame leaves a copy of its result in Changed for that comparison.
std::string Bytes(const fs::path &File) {
    const std::vector<unsigned char> Read = support::ReadBytes(File);
    return std::string(Read.begin(), Read.end());
}

// CRIBBAGE_SOURCE_DIR has to be set before the tests run, since the path to the shipped file is
// built from it.
std::string Shipped() {
    return Bytes(fs::path(std::getenv("CRIBBAGE_SOURCE_DIR")) / "data" / "StatsC.dat");
}

// The numbers have to agree with one another, or DecodeRecord refuses the text: won 4 and lost 3
// make the 7 games, the run of 1 is within the longest of 3, and 59 lay-aways cover the 20 recent
// gaps. Many refusal cases search for these exact values, so a change here must be carried over to
// their search strings.
Record Filled() {
    Record Counts;
    LevelRecord &S = Counts.Levels[0];
    S.Games = 7, S.Won = 4, S.Lost = 3, S.Abandoned = 2, S.Run = 1, S.LongestRun = 3;
    S.SkunksGiven = 1, S.SkunksTaken = 1;
    S.DealerHands = 30, S.DealerPegging = 71, S.DealerHand = 240, S.DealerCrib = 150;
    S.PoneHands = 29, S.PonePegging = 60, S.PoneHand = 231;
    // With thirteen numbers to a suit, 5, 18, 31 and 44 are the four fives and 37 is a jack.
    S.BestHand = {29, {5, 18, 31, 37, 44}};
    S.BestCrib = {12, {1, 2, 3, 14, 52}};
    S.BestPegging = 14, S.LayAways = 59, S.GapTotal = 123456789;
    // Fills the list to its limit with 0, 1000 and so on up to 19000. The leading 0 is part of
    // what the "21 recent gaps" case looks for.
    for (int i = 0; i < NumRecentGaps; i++) {
        S.RecentGaps.push_back(1000 * i);
    }
    // The second level keeps its best hand, best crib and gap total at their defaults, so the text
    // also holds the form of a level without them, such as "best-hand -1 0 0 0 0 0".
    Counts.Levels[1].Games = Counts.Levels[1].Lost = 1;
    Counts.Levels[1].LayAways = 1;
    Counts.Levels[1].RecentGaps = {45540};
    return Counts;
}

TEST(StatisticsFile, TheShippedFileIsTheTextOfNoCounts) {
    EXPECT_EQ(EncodeRecord(Record{}), Shipped());
    // Starting from a filled record proves that decoding replaces the old counts: anything left
    // over would show in the encoding below.
    Record Read = Filled();
    ASSERT_TRUE(DecodeRecord(Shipped(), Read));
    EXPECT_EQ(EncodeRecord(Read), EncodeRecord(Record{}));
}

TEST(StatisticsFile, EveryCountComesBackAsItWasWritten) {
    const std::string Text = EncodeRecord(Filled());
    Record Read;
    ASSERT_TRUE(DecodeRecord(Text, Read));
    EXPECT_EQ(EncodeRecord(Read), Text);
    // Comparing texts can't reveal a value that the encoder itself gets wrong, so a few values are
    // also checked in the record: the last card, the length of the gap list, and that
    // Level::Expert is the second level.
    EXPECT_EQ(Read.Levels[0].BestHand.Cards[4], 44);
    EXPECT_EQ(Read.Levels[0].RecentGaps.size(), 20u);
    EXPECT_EQ(RecordOf(Read, Level::Expert).RecentGaps.front(), 45540);
}

// Every way a text can fail to be a record of this version is refused, and the counts given
// to fill stay as they were.
TEST(StatisticsFile, DamagedOrForeignTextsAreRefused) {
    const std::string Good = EncodeRecord(Filled());
    // Edits the first match only. A search string that is no longer in the text is reported by
    // name, and the text comes back whole, so the case using it also fails because DecodeRecord
    // accepts it.
    const auto Replaced = [&](const std::string &From, const std::string &To) {
        std::string Text = Good;
        const size_t At = Text.find(From);
        EXPECT_NE(At, std::string::npos) << From;
        return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
    };
    // Each text should break one rule while the rest still holds, so that the refusal has a single
    // cause. In "21 recent gaps" the number said and the values listed agree and 59 lay-aways
    // would allow them, which leaves the limit of 20 as the reason.
    const struct {
        const char *What;
        std::string Text;
    } Cases[] = {
        {"empty", ""},
        {"another version", Replaced("statistics 1", "statistics 2")},
        {"another program's", "TopTen\n" + Good},
        {"a line end of another system", Replaced("games 7\n", "games 7\r\n")},
        {"a line missing", Replaced("run 1\n", "")},
        {"two items swapped", Replaced("won 4\nlost 3\n", "lost 3\nwon 4\n")},
        {"a line more at the end", Good + "games 1\n"},
        {"no line end at the end", Good.substr(0, Good.size() - 1)},
        {"a blank more", Replaced("games 7", "games  7")},
        {"a leading zero", Replaced("games 7", "games 07")},
        {"a plus", Replaced("games 7", "games +7")},
        {"a negative count", Replaced("abandoned 2", "abandoned -2")},
        {"minus zero", Replaced("best-hand -1 0 0 0 0 0", "best-hand -1 -0 0 0 0 0")},
        {"a letter", Replaced("abandoned 2", "abandoned 2x")},
        {"a count beyond any game", Replaced("abandoned 2", "abandoned 99999999999999999999")},
        {"won and lost not the games", Replaced("won 4", "won 5")},
        {"a run longer than the longest", Replaced("run 1", "run 4")},
        {"a hand of 30", Replaced("best-hand 29", "best-hand 30")},
        {"a card twice", Replaced("best-crib 12 1 2 3 14 52", "best-crib 12 1 2 3 14 1")},
        {"no card 53", Replaced("best-crib 12 1 2 3 14 52", "best-crib 12 1 2 3 14 53")},
        {"a card without a count", Replaced("best-crib 12", "best-crib -1")},
        {"four cards", Replaced("best-crib 12 1 2 3 14 52", "best-crib 12 1 2 3 14")},
        {"more recent gaps than said", Replaced("recent-gaps 1 45540", "recent-gaps 1 45540 2")},
        {"more recent gaps than lay-aways", Replaced("lay-aways 1\ngap-total 0\nrecent-gaps 1",
                                                     "lay-aways 0\ngap-total 0\nrecent-gaps 1")},
        {"21 recent gaps", Replaced("recent-gaps 20 0", "recent-gaps 21 0 0")},
        {"the levels swapped", Replaced("level standard", "level expert")},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.What);
        Record Read;
        EXPECT_FALSE(DecodeRecord(c.Text, Read));
        // Read began empty, so a decoder that filled it line by line before finding the damage
        // would show up here.
        EXPECT_EQ(EncodeRecord(Read), EncodeRecord(Record{})) << "the counts were changed";
    }
    // Tries each proper beginning of the good text, from nothing up to the text without its final
    // line end. The full length is left out because that text is valid.
    for (size_t Length = 0; Length < Good.size(); Length++) {
        Record Read;
        EXPECT_FALSE(DecodeRecord(Good.substr(0, Length), Read)) << "cut at " << Length;
    }
}

// Holds the counts as AddOneGame last left them, so a test can tell what the file should contain.
Record Changed;
// Games and Won go up together because a record whose won and lost don't add up to its games is
// refused when read back.
void AddOneGame(Record &Counts) {
    Counts.Levels[1].Games++;
    Counts.Levels[1].Won++;
    Changed = Counts;
}

TEST(StatisticsFile, TheRewriteChangesTheFileAsItIsNow) {
    support::RunFolder Folder;
    const std::string Text = EncodeRecord(Filled());
    support::WriteBytes(StatisticsFile, {Text.begin(), Text.end()});
    ASSERT_EQ(ChangeRecordFile(AddOneGame), RecordState::Read);
    Record Read;
    ASSERT_EQ(ReadRecordFile(Read), RecordState::Read);
    // Won rises from 0 to 1 while the other level's gap total survives, which shows that the
    // change was applied to the counts in the file and not to an empty record.
    EXPECT_EQ(Read.Levels[1].Won, 1);
    EXPECT_EQ(Read.Levels[0].GapTotal, 123456789);
    EXPECT_EQ(Bytes(StatisticsFile), EncodeRecord(Changed));
}

// A damaged, huge or missing file is left as it is by the counting; starting the counts again
// makes a damaged one whole, and keeps the other level of a whole one.
TEST(StatisticsFile, ADamagedFileIsNeverWrittenOverUntilTheCountsStartAgain) {
    support::RunFolder Folder;
    const std::string Huge(4 * MaxRecordSize, '\n'); // read only in part
    for (const std::string &Damage : {std::string("cribbage statistics 1\nlevel"), Huge}) {
        support::WriteBytes(StatisticsFile, {Damage.begin(), Damage.end()});
        Record Read;
        EXPECT_EQ(ReadRecordFile(Read), RecordState::Damaged);
        EXPECT_EQ(ChangeRecordFile(AddOneGame), RecordState::Damaged);
        EXPECT_EQ(Bytes(StatisticsFile), Damage);
        // Nothing can be kept from a damaged file, so both levels come out empty although only
        // Expert was named.
        EXPECT_EQ(RestartRecordFile(Level::Expert), RecordState::Read);
        EXPECT_EQ(Bytes(StatisticsFile), EncodeRecord(Record{}));
    }
    const std::string Text = EncodeRecord(Filled());
    support::WriteBytes(StatisticsFile, {Text.begin(), Text.end()});
    // From a whole file only the named level is cleared. The expected text is Filled with its
    // first level emptied and the second untouched.
    ASSERT_EQ(RestartRecordFile(Level::Standard), RecordState::Read);
    Record Read;
    ASSERT_EQ(ReadRecordFile(Read), RecordState::Read);
    EXPECT_EQ(EncodeRecord(Read), [] {
        Record Expected = Filled();
        Expected.Levels[0] = {};
        return EncodeRecord(Expected);
    }());
    // A missing file is told apart from a damaged one: even the restart, which repairs damage,
    // reports CannotOpen and creates nothing.
    fs::remove(StatisticsFile);
    EXPECT_EQ(ReadRecordFile(Read), RecordState::CannotOpen);
    EXPECT_EQ(ChangeRecordFile(AddOneGame), RecordState::CannotOpen);
    EXPECT_EQ(RestartRecordFile(Level::Standard), RecordState::CannotOpen);
    EXPECT_FALSE(fs::exists(StatisticsFile)) << "the counting made a file of its own";
}

} // namespace
