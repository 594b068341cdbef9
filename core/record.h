// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The player's record at each level, kept for good in the statistics file "StatsC.dat" beside the
// top-ten table: what the finished games counted, and how far the lay-aways were from the best.
//
// The file is text, one item a line, every line "name value ..." with single blanks, in this
// fixed order:
//   cribbage statistics 1                     (the format and its version)
//   level standard                            (then the level's items, below)
//   level expert                              (then the same items again)
// A level's items, each a whole number of 0 or more:
//   games, won, lost, abandoned, run, longest-run, skunks-given, skunks-taken,
//   dealer-hands, dealer-pegging, dealer-hand, dealer-crib, pone-hands, pone-pegging, pone-hand,
//   best-hand POINTS C1 C2 C3 C4 STARTER      (POINTS -1 and five 0 before any hand is counted)
//   best-crib POINTS C1 C2 C3 C4 STARTER      (the same, for the player's own cribs)
//   best-pegging, lay-aways, gap-total,
//   recent-gaps N G1 .. GN                    (N up to 20, the oldest first)
// Cards are the game's codes 1..52; the points of pegging, hands and cribs are sums over the
// hands; the gaps are in 1/45540 points (a crib's share of the adviser's net, house/advise.h).
#include "core/options.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int NumLevels = 2;      // Level::Standard and Level::Expert, in the file in that order
constexpr int NumRecentGaps = 20; // the lay-aways the recent average covers
constexpr const char *StatisticsFile = "StatsC.dat";
constexpr int SkunkLine = 91; // a loser short of it is skunked

// A counted hand or crib with its four cards and the starter; Points -1 before the first.
struct BestCount {
    int Points = -1;
    int Cards[5] = {};
};

// What is counted at one level. The hand items come from the games finished there.
struct LevelRecord {
    std::int64_t Games = 0, Won = 0, Lost = 0, Abandoned = 0;
    std::int64_t Run = 0, LongestRun = 0; // runs of wins
    std::int64_t SkunksGiven = 0, SkunksTaken = 0;
    std::int64_t DealerHands = 0, DealerPegging = 0, DealerHand = 0, DealerCrib = 0;
    std::int64_t PoneHands = 0, PonePegging = 0, PoneHand = 0;
    BestCount BestHand, BestCrib;
    std::int64_t BestPegging = 0; // the most points pegged in the play of one hand
    std::int64_t LayAways = 0;
    std::int64_t GapTotal = 0;            // the gaps of all the lay-aways, in 1/NumCribs points
    std::vector<std::int64_t> RecentGaps; // the last NumRecentGaps gaps, the oldest first
};

struct Record {
    LevelRecord Levels[NumLevels];
};

LevelRecord &RecordOf(Record &Counts, Level Which);
const LevelRecord &RecordOf(const Record &Counts, Level Which);

// The file's text for a record, and back: false (Counts unchanged) when the text is no record
// of this version, damaged or foreign.
std::string EncodeRecord(const Record &Counts);
bool DecodeRecord(const std::string &Text, Record &Counts);

// A text longer than this is no statistics file.
constexpr size_t MaxRecordSize = 4096;

// The statistics file as it is now.
enum class RecordState { Read, CannotOpen, Damaged };
RecordState ReadRecordFile(Record &Counts, const char *Name = StatisticsFile);

// Rewrites the file with the files service's safe rewrite: Change is applied to the record the
// file holds under the lock. A damaged or foreign file is left as it is (Damaged); so is one
// that cannot be opened or written (CannotOpen, the system's reason on stderr).
using RecordChange = void (*)(Record &Counts);
RecordState ChangeRecordFile(RecordChange Change);
// The counts of one level started again (the file made whole again when it was damaged).
RecordState RestartRecordFile(Level Which);
