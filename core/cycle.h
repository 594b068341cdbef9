// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The session, game and hand cycle around the main loop.
#include "core/options.h"
#include "platform/console.h"

#include <optional>

extern text_info ti; // the text mode found at start

// The program from its start to its end, as main runs it once the command line is read: the
// graphics, the defaults, the options of the settings file (the level asked on the command line
// over them), the main loop, and the end should the loop return.
[[noreturn]] void RunProgram(std::optional<Level> AskedLevel);

void InitializeDriver();
void InitGlobalVbles();
void DealCards(); // the main loop; leaves only through EXIT GAME or a fatal error
void ResetSessionVbles();
void ResetGameVbles();
void ResetHandVbles();
void LayAwayCards();
void PlayCards();
void ShowHand();
void BookKeeping();
void RestoreTextMode();

// The end after a fatal message: a key first when asked, then exit status 1 (also when the
// window is closed meanwhile).
[[noreturn]] void Halt(bool WaitForKey);
