// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The top-ten reader and its rewrite on any file content: BIG WINNERS shows it or ends with
// status 1, and EXIT GAME with a session of some games inserts the entry keeping every other
// byte, or ends with status 1 leaving the file as it was.
#include "fuzz_support.h"

#include "core/gamestate.h"
#include "platform/console.h"
#include "textscreens/topten.h"

#include <cstdint>
#include <vector>

namespace {

// The top-ten screen keeps its frame, and its texts stay inside it on their rows.
void CheckTopTenScreen() {
    for (int y = 0; y < TextRows; y++) {
        for (int x = 0; x < TextColumns; x++) {
            const texel cell = TextScreen()[TextColumns * y + x];
            const bool frame = (y == 3 || y == 21)
                                   ? x >= 19 && x <= 61
                                   : y > 3 && y < 21 && (x == 19 || x == 20 || x == 60 || x == 61);
            if (frame && (cell.character != ' ' || cell.attribute != WhiteOnRed)) {
                fuzz::Broken("the frame was written over at column " + std::to_string(x) +
                             ", row " + std::to_string(y));
            }
            const bool inside = x > 20 && x < 60 && y > 3 && y < 21;
            if (!frame && !inside && cell.character != ' ') {
                fuzz::Broken("text outside the frame at column " + std::to_string(x) + ", row " +
                             std::to_string(y));
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::EnterOwnFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::vector<unsigned char> file(data, data + size);
    support::WriteBytes("TopTenC.dat", file);

    fuzz::Fresh();
    textmode(C80);
    headless::QueueKeys(0, "\n\n");
    const fuzz::End shown = fuzz::Run(ShowTopTen);
    if (shown.Exited != (size < 60) || (shown.Exited && shown.Status != 1)) {
        fuzz::Broken("BIG WINNERS on a file of " + std::to_string(size) + " bytes ended with " +
                     (shown.Exited ? "status " + std::to_string(shown.Status) : "no exit"));
    }
    if (!shown.Exited) {
        CheckTopTenScreen();
    }

    fuzz::Fresh();
    textmode(C80);
    GamesWon = size > 0 ? data[size - 1] % 8 : 0;
    headless::QueueKeys(0, "abc\n\n");
    const fuzz::End offered = fuzz::Run(DetermineIfInTopTen);
    if (offered.Exited != (size < 60) || (offered.Exited && offered.Status != 1)) {
        fuzz::Broken("EXIT GAME on a file of " + std::to_string(size) + " bytes ended with " +
                     (offered.Exited ? "status " + std::to_string(offered.Status) : "no exit"));
    }
    const std::string problem =
        support::TopTenProblem(file, support::ReadBytes("TopTenC.dat"), GamesWon, "ABC");
    if (!problem.empty()) {
        fuzz::Broken(problem);
    }
    support::ResetProgramState();
    return 0;
}
