// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A parameterized test's name made from its case's title: "a pair at 31" -> "a_pair_at_31".
#include <cctype>
#include <string>

namespace support {

inline std::string CaseName(std::string Title) {
    for (char &c : Title) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return Title;
}

} // namespace support
