// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "program.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/pictures.h"
#include "platform/headless.h"
#include "platform/system.h"

#include <cstdlib>

namespace support {

// Runs the game inside a test and undoes what a run leaves behind. The game reports its end by
// throwing, so RunProgram turns the exception into a value; the reset releases pictures and
// picture file before it clears the globals.
void ReleaseProgramResources() {
    for (unsigned char **picture :
         {&BackCardBuf, &MenuBuf, &ShowBuf, &TPIconBuf, &CribBoardBuf, &TempBuf}) {
        // free accepts null, and the pointer is nulled afterwards, so releasing twice does no
        // harm.
        std::free(*picture);
        *picture = nullptr;
    }
    if (infid != nullptr) {
        CloseDataFile(infid);
        infid = nullptr;
    }
}

void ResetProgramState() {
    ReleaseProgramResources();
    ClearGameState();
}

ProgramEnd RunProgram(std::optional<Level> AskedLevel) {
    try {
        ::RunProgram(AskedLevel);
    } catch (const sys::ProgramExit &end) {
        return {ProgramEnd::Exited, end.status, headless::NowMs()};
    } catch (const headless::Starved &starved) {
        return {ProgramEnd::Starved, -1, starved.atMs};
    }
}

} // namespace support
