// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The instructions viewer on any text: every page is shown inside its frame, whatever bytes the
// file holds, and nothing is written outside the text's place.
#include "fuzz_support.h"

#include "platform/console.h"
#include "textscreens/instructions.h"
#include "textscreens/topten.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The viewer's cells: the frame, the 19 rows of text (columns 9 to 72) and the prompt row.
bool FrameCell(int x, int y) {
    return y == 0 || y == 24 || x == 6 || x == 7 || x == 73 || x == 74;
}

bool TextCell(int x, int y) {
    return (y >= 2 && y <= 20 && x >= 9 && x <= 72) || y == 22;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::EnterOwnFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    support::WriteBytes("instrcr.dat", std::vector<unsigned char>(data, data + size));
    fuzz::Fresh();
    textmode(C80);
    const int pages[] = {81, 81, 81, 81, 81, 81, 81, 81, 73, 73, 81};
    for (int code : pages) {
        headless::QueueKey(0, 0);
        headless::QueueKey(0, code);
    }
    headless::QueueKey(0, 13);
    const fuzz::End end = fuzz::Run(DisplayInstructions);
    if (end.Exited) {
        fuzz::Broken("the viewer ended the program with status " + std::to_string(end.Status));
    }
    for (int y = 0; y < TextRows; y++) {
        for (int x = 0; x < TextColumns; x++) {
            const texel cell = TextScreen()[TextColumns * y + x];
            const bool frame = FrameCell(x, y) && x >= 6 && x <= 74;
            if (frame && (cell.character != ' ' || cell.attribute != WhiteOnBlue)) {
                fuzz::Broken("the frame was written over at column " + std::to_string(x) +
                             ", row " + std::to_string(y));
            }
            if (!frame && !TextCell(x, y) && cell.character != ' ') {
                fuzz::Broken("text outside its place at column " + std::to_string(x) + ", row " +
                             std::to_string(y));
            }
        }
    }
    support::ResetProgramState();
    return 0;
}
