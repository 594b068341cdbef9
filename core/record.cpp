// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/record.h"

#include "platform/files.h"

#include <initializer_list>
#include <utility>

namespace {

// Stores the counts of each level as strict text and reads them back. Encoder and decoder walk the
// same item tables in the same order, and the decoder takes only the exact form the encoder
// writes, then checks that the numbers agree with each other. Changes go through Rewrite, whose
// callbacks get only the file's bytes; the change, the level and the outcome therefore travel in
// file-level variables set around each call. Those variables hold one rewrite at a time.
constexpr const char *Heading = "cribbage statistics 1";

// The items of a level that are one number each, in the file's order; the best counts and the
// gaps follow.
struct Item {
    const char *Name;
    std::int64_t LevelRecord::*Member;
};
// Names and order here are the file format: renaming, moving or adding an item makes files already
// written decode as damaged.
const Item LeadingItems[] = {
    {"games", &LevelRecord::Games},
    {"won", &LevelRecord::Won},
    {"lost", &LevelRecord::Lost},
    {"abandoned", &LevelRecord::Abandoned},
    {"run", &LevelRecord::Run},
    {"longest-run", &LevelRecord::LongestRun},
    {"skunks-given", &LevelRecord::SkunksGiven},
    {"skunks-taken", &LevelRecord::SkunksTaken},
    {"dealer-hands", &LevelRecord::DealerHands},
    {"dealer-pegging", &LevelRecord::DealerPegging},
    {"dealer-hand", &LevelRecord::DealerHand},
    {"dealer-crib", &LevelRecord::DealerCrib},
    {"pone-hands", &LevelRecord::PoneHands},
    {"pone-pegging", &LevelRecord::PonePegging},
    {"pone-hand", &LevelRecord::PoneHand},
};
const Item TrailingItems[] = {
    {"best-pegging", &LevelRecord::BestPegging},
    {"lay-aways", &LevelRecord::LayAways},
    {"gap-total", &LevelRecord::GapTotal},
};
const struct {
    const char *Name;
    BestCount LevelRecord::*Member;
} BestItems[] = {{"best-hand", &LevelRecord::BestHand}, {"best-crib", &LevelRecord::BestCrib}};

// Also keeps Reader::Number from overflowing: it multiplies by ten only while the value is below
// 2^50, about 1.1e15, so the result stays near 1.1e16, well inside 64 bits.
constexpr std::int64_t Huge = std::int64_t{1} << 50; // beyond any count a player reaches

// One line: the name and its numbers, each after a blank.
void Line(std::string &Out, const char *Name, std::initializer_list<std::int64_t> Values) {
    Out += Name;
    for (std::int64_t Value : Values) {
        Out += ' ' + std::to_string(Value);
    }
    Out += '\n';
}

void EncodeLevel(std::string &Out, const LevelRecord &Level) {
    for (const Item &I : LeadingItems) {
        Line(Out, I.Name, {Level.*I.Member});
    }
    for (const auto &B : BestItems) {
        const BestCount &Best = Level.*B.Member;
        Line(Out, B.Name,
             {Best.Points, Best.Cards[0], Best.Cards[1], Best.Cards[2], Best.Cards[3],
              Best.Cards[4]});
    }
    for (const Item &I : TrailingItems) {
        Line(Out, I.Name, {Level.*I.Member});
    }
    // The number of gaps comes first, so gaps 0, 2 and 5 are written "recent-gaps 3 0 2 5" and an
    // empty list "recent-gaps 0".
    Out += "recent-gaps " + std::to_string(Level.RecentGaps.size());
    for (std::int64_t Gap : Level.RecentGaps) {
        Out += ' ' + std::to_string(Gap);
    }
    Out += '\n';
}

// The text line by line, each the name and whole numbers in a range, as the encoder writes them.
class Reader {
  public:
    explicit Reader(std::string Text) : Text_(std::move(Text)) {}

    // The next line, when it is Name followed by exactly Count numbers (Count -1: any number).
    bool Next(const std::string &Name, std::vector<std::int64_t> &Numbers, int Count) {
        // A line counts only with its line end, so a text cut off in its last line is refused.
        const size_t End = Text_.find('\n', At_);
        if (End == std::string::npos) {
            return false;
        }
        const std::string Line = Text_.substr(At_, End - At_);
        // The position moves on even when the line then proves wrong, so a failed Next cannot be
        // tried again with another name; the callers give up at the first failure.
        At_ = End + 1;
        if (Line.compare(0, Name.size(), Name) != 0) {
            return false;
        }
        Numbers.clear();
        for (size_t i = Name.size(); i < Line.size();) {
            // The blank is tested before ++i steps over it, and Number then moves i to the end of
            // the digits. This also refuses a longer name that merely begins with Name, since its
            // next character is no blank.
            if (Line[i] != ' ' || !Number(Line, ++i, Numbers)) {
                return false;
            }
        }
        return Count < 0 || static_cast<int>(Numbers.size()) == Count;
    }
    bool AtEnd() const {
        return At_ == Text_.size();
    }

  private:
    // A decimal number at i, written as the encoder writes it (no plus, no leading zeros, no
    // minus zero).
    static bool Number(const std::string &Line, size_t &i, std::vector<std::int64_t> &Numbers) {
        const bool Negative = i < Line.size() && Line[i] == '-';
        const size_t First = i + (Negative ? 1 : 0);
        size_t Last = First;
        std::int64_t Value = 0;
        while (Last < Line.size() && Line[Last] >= '0' && Line[Last] <= '9' && Value < Huge) {
            Value = Value * 10 + (Line[Last++] - '0');
        }
        // Leaves one spelling for each value: "07", "-0", "12x" and a lone "-" are all refused.
        if (Last == First || Value >= Huge || (Line[First] == '0' && Last - First > 1) ||
            (Negative && Value == 0) || (Last < Line.size() && Line[Last] != ' ')) {
            return false;
        }
        Numbers.push_back(Negative ? -Value : Value);
        i = Last;
        return true;
    }

    const std::string Text_;
    size_t At_ = 0;
};

// Reader lets negative numbers through because a best count uses -1 for none; plain counts are
// held to zero or more here.
bool IsCount(std::int64_t Value) {
    return Value >= 0 && Value < Huge;
}

// A best count as the game records it: none yet, or up to 29 points with five different cards.
bool DecodeBest(const std::vector<std::int64_t> &Numbers, BestCount &Best) {
    // Numbers must hold six values, the points and five cards, which DecodeLevel makes sure of
    // through Next.
    if (Numbers[0] < -1 || Numbers[0] > 29) {
        return false;
    }
    Best.Points = static_cast<int>(Numbers[0]);
    std::uint64_t Seen = 0;
    for (int i = 0; i < 5; i++) {
        const std::int64_t Card = Numbers[i + 1];
        // With -1 points all five cards must be 0. Otherwise the range test comes before the
        // shift, which keeps the shift within the 64 bits of Seen; a second card 5 finds bit 5 set
        // and is refused.
        if (Best.Points < 0 ? Card != 0 : Card < 1 || Card > 52 || (Seen >> Card & 1)) {
            return false;
        }
        Seen |= std::uint64_t{1} << Card;
        Best.Cards[i] = static_cast<int>(Card);
    }
    return true;
}

// What the game's own counting always keeps true.
bool Consistent(const LevelRecord &L) {
    // Abandoned games stand outside Games: 6 won and 4 lost need Games to be 10, whatever
    // Abandoned says.
    return L.Won + L.Lost == L.Games && L.Run <= L.LongestRun && L.LongestRun <= L.Won &&
           L.SkunksGiven <= L.Won && L.SkunksTaken <= L.Lost &&
           L.RecentGaps.size() <= static_cast<size_t>(NumRecentGaps) &&
           static_cast<std::int64_t>(L.RecentGaps.size()) <= L.LayAways;
}

// Reads in the order EncodeLevel writes. Level is filled as the lines come, so after false it may
// be half filled and must be thrown away.
bool DecodeLevel(Reader &In, LevelRecord &Level) {
    std::vector<std::int64_t> Numbers;
    for (const Item &I : LeadingItems) {
        if (!In.Next(I.Name, Numbers, 1) || !IsCount(Numbers[0])) {
            return false;
        }
        Level.*I.Member = Numbers[0];
    }
    for (const auto &B : BestItems) {
        if (!In.Next(B.Name, Numbers, 6) || !DecodeBest(Numbers, Level.*B.Member)) {
            return false;
        }
    }
    for (const Item &I : TrailingItems) {
        if (!In.Next(I.Name, Numbers, 1) || !IsCount(Numbers[0])) {
            return false;
        }
        Level.*I.Member = Numbers[0];
    }
    // The first number must equal how many follow: "recent-gaps 3 0 2 5" gives four numbers, and 3
    // is 4 - 1. The test for empty has to come before Numbers[0] is looked at.
    if (!In.Next("recent-gaps", Numbers, -1) || Numbers.empty() ||
        Numbers[0] != static_cast<std::int64_t>(Numbers.size()) - 1) {
        return false;
    }
    Level.RecentGaps.assign(Numbers.begin() + 1, Numbers.end());
    for (std::int64_t Gap : Level.RecentGaps) {
        if (!IsCount(Gap)) {
            return false;
        }
    }
    return Consistent(Level);
}

std::string TextOf(const std::vector<unsigned char> &Bytes) {
    return std::string(Bytes.begin(), Bytes.end());
}

// The change of a rewrite, which the files service calls back without context.
RecordChange PendingChange;
// Carries the callback's finding back to Rewrite, since the callback itself can only return true
// or false.
RecordState RewriteState;

// PendingChange sees only counts that decoded. Its result is encoded without a check, so it must
// keep the rules of Consistent, or the next read reports the file as damaged.
bool ApplyPendingChange(std::vector<unsigned char> &Bytes) {
    Record Counts;
    if (Bytes.size() > MaxRecordSize || !DecodeRecord(TextOf(Bytes), Counts)) {
        RewriteState = RecordState::Damaged;
        return false;
    }
    PendingChange(Counts);
    const std::string Text = EncodeRecord(Counts);
    Bytes.assign(Text.begin(), Text.end());
    return true;
}

Level RestartedLevel;

// Bytes that are no record start again from nothing; a record keeps its other level.
bool RestartLevel(std::vector<unsigned char> &Bytes) {
    // Restarting the expert level in a good file keeps the standard counts; in a file that does
    // not decode, both levels start from nothing.
    Record Counts;
    if (Bytes.size() <= MaxRecordSize && DecodeRecord(TextOf(Bytes), Counts)) {
        RecordOf(Counts, RestartedLevel) = {};
    } else {
        Counts = {};
    }
    const std::string Text = EncodeRecord(Counts);
    Bytes.assign(Text.begin(), Text.end());
    return true;
}

RecordState Rewrite(FileUpdate Update) {
    // Set afresh for each rewrite, or a Damaged left by an earlier call would be reported again.
    RewriteState = RecordState::Read;
    const FileStatus Written = ReplaceDataFile(StatisticsFile, MaxRecordSize + 1, Update);
    return Written == FileStatus::Done ? RewriteState : RecordState::CannotOpen;
}

} // namespace

// The enum value is the index, so Level must keep counting from 0 in step with Levels.
LevelRecord &RecordOf(Record &Counts, Level Which) {
    return Counts.Levels[static_cast<int>(Which)];
}

const LevelRecord &RecordOf(const Record &Counts, Level Which) {
    return Counts.Levels[static_cast<int>(Which)];
}

std::string EncodeRecord(const Record &Counts) {
    std::string Out = std::string(Heading) + '\n';
    for (int i = 0; i < NumLevels; i++) {
        Out += std::string("level ") + PartOf(static_cast<Level>(i)).Name + '\n';
        EncodeLevel(Out, Counts.Levels[i]);
    }
    return Out;
}

bool DecodeRecord(const std::string &Text, Record &Counts) {
    // The line end is compared too, so a heading that goes on, such as "cribbage statistics 10",
    // is refused. A match also proves the text long enough for the substr below.
    if (Text.compare(0, std::string(Heading).size() + 1, std::string(Heading) + "\n") != 0) {
        return false;
    }
    Reader In(Text.substr(std::string(Heading).size() + 1));
    // Decoded into a local record, so Counts keeps its old contents whenever false is returned.
    Record Read;
    std::vector<std::int64_t> Numbers;
    for (int i = 0; i < NumLevels; i++) {
        // Count 0 means nothing may follow the level's name on its line.
        if (!In.Next(std::string("level ") + PartOf(static_cast<Level>(i)).Name, Numbers, 0) ||
            !DecodeLevel(In, Read.Levels[i])) {
            return false;
        }
    }
    if (!In.AtEnd()) {
        return false;
    }
    Counts = Read;
    return true;
}

RecordState ReadRecordFile(Record &Counts, const char *Name) {
    DataFile *File = OpenDataFile(Name);
    if (File == nullptr) {
        return RecordState::CannotOpen;
    }
    // A huge file is not read at all: no record is that long.
    const long Length = DataFileLength(File);
    // A length outside the range gives an empty Text and Whole false, and the read is then
    // skipped. Otherwise Text has exactly Length bytes for the read to fill.
    std::string Text(Length >= 0 && Length <= static_cast<long>(MaxRecordSize) ? Length : 0, '\0');
    const bool Whole = Length >= 0 && Length <= static_cast<long>(MaxRecordSize) &&
                       ReadDataFile(File, 0, Text.data(), Length);
    // Closed before the contents are judged, so the file is closed on both ways out; a failed
    // close outweighs even a whole read.
    if (!CloseDataFile(File)) {
        return RecordState::CannotOpen;
    }
    return Whole && DecodeRecord(Text, Counts) ? RecordState::Read : RecordState::Damaged;
}

RecordState ChangeRecordFile(RecordChange Change) {
    // Must be set before Rewrite, which calls ApplyPendingChange to use it.
    PendingChange = Change;
    return Rewrite(ApplyPendingChange);
}

RecordState RestartRecordFile(Level Which) {
    RestartedLevel = Which;
    return Rewrite(RestartLevel);
}
