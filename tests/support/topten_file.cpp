// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "topten_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace fs = std::filesystem;

namespace support {

namespace {

// The table as entries: the initials' four bytes and the count.
struct Entry {
    std::string Initials;
    int GamesWon;
    bool operator==(const Entry &) const = default;
};

// Reads at most ten records of six bytes. A file cut short gives its whole records and no more: 59
// bytes give nine entries.
std::vector<Entry> Entries(const std::vector<unsigned char> &bytes) {
    std::vector<Entry> entries;
    for (size_t i = 0; i < 10 && 6 * i + 6 <= bytes.size(); i++) {
        const unsigned char *e = bytes.data() + 6 * i;
        // The count is stored low byte first; the cast to 16 bits restores its sign, so FF FF
        // gives -1 and not 65535.
        entries.push_back({std::string(e, e + 4), static_cast<int16_t>(e[4] | e[5] << 8)});
    }
    return entries;
}

} // namespace

std::string TopTenProblem(const std::vector<unsigned char> &before,
                          const std::vector<unsigned char> &after, int Won, const char *Initials) {
    for (const auto &item : fs::directory_iterator(".")) {
        if (item.path().filename().string().rfind(".cribbage-rewrite.", 0) == 0) {
            return "the top-ten rewrite left " + item.path().filename().string() + " behind";
        }
    }
    const std::vector<Entry> old = Entries(before);
    // The first place with a count below Won, so an equal count stays above the new one: for 9, 7,
    // 7, 4 and Won 7, i is 3.
    const int i = static_cast<int>(
        std::find_if(old.begin(), old.end(), [Won](const Entry &e) { return e.GamesWon < Won; }) -
        old.begin());
    if (old.size() < 10 || i == 10) {
        return after == before ? "" : "TopTenC.dat changed though the session did not enter it";
    }
    // Ten old entries mean at least 60 bytes, and equal sizes are checked first, so both offsets
    // of 60 are within range.
    if (after.size() != before.size() ||
        !std::equal(before.begin() + 60, before.end(), after.begin() + 60)) {
        return "the rewrite of TopTenC.dat lost what follows the table";
    }
    const std::vector<Entry> now = Entries(after);
    std::vector<Entry> expected(old.begin(), old.begin() + i);
    // The new entry is taken from the result itself, as its initials may not be known beforehand;
    // its count and initials are checked separately below.
    expected.push_back(now[i]);
    // The old tenth entry drops out: with i 3, old entries 0 to 2, the new one and old entries 3
    // to 8 make ten.
    expected.insert(expected.end(), old.begin() + i, old.begin() + 9);
    const std::string &initials = now[i].Initials;
    const bool goodInitials =
        initials[3] == '\0' &&
        (Initials != nullptr ? initials.compare(0, 3, Initials) == 0
                             : std::all_of(initials.begin(), initials.begin() + 3, [](char c) {
                                   return (c >= 'A' && c <= 'Z') || c == ' ';
                               }));
    if (now != expected || now[i].GamesWon != Won || !goodInitials) {
        return "TopTenC.dat does not hold the old table with the session's " + std::to_string(Won) +
               " inserted at place " + std::to_string(i + 1);
    }
    return "";
}

} // namespace support
