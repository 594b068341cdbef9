// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Time, randomness and the end of the program. The game reaches the clock, sleep and random
// numbers only through these, so the headless backend can run it on a virtual clock.

// The C library's RAND_MAX macro would replace sys::RAND_MAX; its generator is not ours to use.
#include <cstdlib>
#undef RAND_MAX

// Waits this many milliseconds (the backend keeps the window alive meanwhile).
void delay(unsigned milliseconds);

namespace sys {

constexpr int RAND_MAX = 32767;

long time(long *tloc); // whole seconds; also stored through tloc when it is not null
int rand();            // 0 .. RAND_MAX
void srand(unsigned seed);

// Ends the program with this status. Tests replace what happens through the hook (the
// headless backend's hook throws ProgramExit, so a test can catch the end of a game).
[[noreturn]] void exit(int status);

struct ProgramExit {
    int status;
};
using ExitHook = void (*)(int status);
void SetExitHook(ExitHook hook);

// The status the program ends with when the player closes the window: 0, unless set otherwise
// (a fatal message waiting for its key sets 1, so closing the window is no success).
void SetCloseStatus(int status);
int CloseStatus();

// What the game does when the player closes the window: the handler is called the first time
// the window is closed, and not again; when it returns (or without one) the program ends at
// once with CloseStatus. nullptr removes it.
using CloseHandler = void (*)();
void SetCloseHandler(CloseHandler handler);
// For the backends, when the player closes the window; afterwards they end the program at once
// with CloseStatus.
void WindowClosed();

// Whether leaving now would lose what the close handler keeps (a session's wins not yet offered
// to the top-ten table), as the game's test says; false without one. A backend whose window can
// go without the handler running first (a web page) asks its own leave question then.
using AtStakeTest = bool (*)();
void SetAtStakeTest(AtStakeTest test);
bool SomethingAtStake();

} // namespace sys
