// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The top-ten file as the program must leave it.
#include <string>
#include <vector>

namespace support {

// What is wrong with the top-ten file after the program offered it a session of Won games: a
// session that qualifies is inserted where it belongs, with three initials (these, when given);
// every other byte of the file is what it was. Empty when all is well.
std::string TopTenProblem(const std::vector<unsigned char> &before,
                          const std::vector<unsigned char> &after, int Won,
                          const char *Initials = nullptr);

} // namespace support
