// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The STATISTICS screen: the player's record from the statistics file, one page a level, in the
// frame of the top-ten screen; on each page the counts of that level can be started again.
#include "core/record.h"

#include <string>
#include <vector>

void ShowStatistics();

// A level's record as the screen's lines (each at most StatisticsLineWidth characters), also what
// cribtool prints.
constexpr int StatisticsLineWidth = 37;
std::vector<std::string> DescribeLevel(const LevelRecord &Counts);

std::string LevelName(Level Which); // "STANDARD", "EXPERT"
std::string CardName(int Card);     // "5H", "TC"
