// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Builds the instructions file from its readable source: one source line per row of the
// viewer, each padded with blanks to 64 characters, written without line ends.
//   mkinstructions SOURCE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Turns a text file into one unbroken block of fixed-width rows. Every source line is checked,
// padded and appended in memory, and nothing is written unless all of them passed. The result goes
// to a temporary file that is then renamed over the output.
constexpr std::size_t RowLength = 64;
// 152 rows of 64 characters make an output of 9,728 bytes.
constexpr int NumRows = 8 * 19;

// Accepts blank to tilde only, so a tab or any byte of an accented letter is refused.
bool IsPrintable(const std::string &row) {
    for (unsigned char c : row) {
        if (c < ' ' || c > '~') {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: mkinstructions SOURCE OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1], output = argv[2];
    std::ifstream in(source);
    if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
    }
    std::string text, row;
    int rows = 0;
    // Errors only clear this flag, so one run reports every bad row.
    bool good = true;
    while (std::getline(in, row)) {
        ++rows;
        // Lets a source with CRLF line ends through; the carriage return would otherwise count as
        // a 65th character or as unprintable.
        if (!row.empty() && row.back() == '\r') {
            row.pop_back();
        }
        if (row.size() > RowLength) {
            std::cerr << source << ":" << rows << ": row of " << row.size()
                      << " characters, at most " << RowLength << " fit\n";
            good = false;
        } else if (!IsPrintable(row)) {
            std::cerr << source << ":" << rows << ": row holds a character that is not plain "
                      << "printable ASCII\n";
            good = false;
        }
        // Pads short rows; a long one is cut, but has already cleared good.
        row.resize(RowLength, ' ');
        text += row;
    }
    if (rows != NumRows) {
        std::cerr << source << ": " << rows << " rows, the viewer shows exactly " << NumRows
                  << " (8 pages of 19)\n";
        good = false;
    }
    if (!good) {
        return 1;
    }
    // A failed write leaves the old output as it was.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::cerr << temporary << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot be replaced\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
