// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/system.h"

#include "platform/backend.h"

#include <cstdint>

void delay(unsigned milliseconds) {
    backend::Wait(milliseconds);
}

namespace sys {
namespace {

// A 64-bit linear congruential generator; rand gives 15 of its upper bits.
std::uint64_t generator = 1;
ExitHook exitHook = nullptr;
int closeStatus = 0;
CloseHandler closeHandler = nullptr;
AtStakeTest atStakeTest = nullptr;

} // namespace

long time(long *tloc) {
    const long seconds = backend::Seconds();
    if (tloc != nullptr) {
        *tloc = seconds;
    }
    return seconds;
}

int rand() {
    generator = generator * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift binds before the mask, so bits 33 to 47 of the state are returned.
    return static_cast<int>(generator >> 33 & RAND_MAX);
}

void srand(unsigned seed) {
    generator = seed;
}

void exit(int status) {
    if (exitHook != nullptr) {
        exitHook(status);
    }
    // Reached without a hook or when the hook returns; one that throws skips it.
    backend::EndProgram(status);
}

void SetExitHook(ExitHook hook) {
    exitHook = hook;
}

void SetCloseStatus(int status) {
    closeStatus = status;
}

int CloseStatus() {
    return closeStatus;
}

void SetCloseHandler(CloseHandler handler) {
    closeHandler = handler;
}

void SetAtStakeTest(AtStakeTest test) {
    atStakeTest = test;
}

bool SomethingAtStake() {
    return atStakeTest != nullptr && atStakeTest();
}

void WindowClosed() {
    // The copy stays callable after the field is cleared.
    if (const CloseHandler handler = closeHandler) {
        closeHandler = nullptr; // a second close ends the program at once
        handler();
    }
}

} // namespace sys
