// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The game's program inside a test program: started as main starts it, and brought back to
// what a fresh program has, so that one test program can start the game again and again.

#include "core/options.h"

#include <optional>

namespace support {

// The pictures held freed and the picture file closed.
void ReleaseProgramResources();

// Every global of the game back to what a program has at start, and every resource of the last
// run released.
void ResetProgramState();

// How one run of the program ended.
struct ProgramEnd {
    enum Kind { Exited, Starved } How;
    int Status;         // when Exited
    unsigned long AtMs; // virtual time of the end
};

// Starts the program as main does, with the level the command line may ask, on a headless
// backend already set up by the caller, and runs it to its end.
ProgramEnd RunProgram(std::optional<Level> AskedLevel = std::nullopt);

} // namespace support
