// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The statistics reader and its rewrite on any file content: a text it takes is one it writes
// again the same, whose counts agree; a file it does not take is never written by the counting,
// and starting the counts again makes it a record of none.
#include "fuzz_support.h"

#include "core/record.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::EnterOwnFolder();
    return 0;
}

namespace {

void AddAnAbandonedGame(Record &Counts) {
    Counts.Levels[1].Abandoned++;
}

std::string FileText() {
    const std::vector<unsigned char> Bytes = support::ReadBytes(StatisticsFile);
    return std::string(Bytes.begin(), Bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    fuzz::Fresh();
    const std::string Text(reinterpret_cast<const char *>(data), size);
    Record Counts;
    const bool Taken = DecodeRecord(Text, Counts);
    if (Taken && EncodeRecord(Counts) != Text) {
        fuzz::Broken("a text taken is not the one written back");
    }
    for (const LevelRecord &L : Counts.Levels) {
        if (L.Won + L.Lost != L.Games || L.RecentGaps.size() > NumRecentGaps) {
            fuzz::Broken("counts taken that disagree");
        }
    }
    support::WriteBytes(StatisticsFile, {Text.begin(), Text.end()});
    const RecordState Changed = ChangeRecordFile(AddAnAbandonedGame);
    if (Taken != (Changed == RecordState::Read) || (!Taken && FileText() != Text)) {
        fuzz::Broken("the counting wrote over a file it does not take, or left one it takes");
    }
    if (RestartRecordFile(Level::Expert) != RecordState::Read) {
        fuzz::Broken("the counts could not be started again");
    }
    Record Restarted;
    if (!DecodeRecord(FileText(), Restarted) || Restarted.Levels[1].Games != 0) {
        fuzz::Broken("the counts started again are no record of none at that level");
    }
    return 0;
}
