// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Controls of the headless backend, for tests and tools: a virtual clock that every wait
// advances at once, scripted input, a log of the tones and pictures of the screen.
#include "platform/screen.h"

#include <functional>
#include <string>
#include <vector>

namespace headless {

// Back to the state of a fresh start: text mode C80 with a cleared screen, graphics not
// started, virtual clock at 0, no input queued, empty tone log, generator seeded with 1,
// mouse at (0, 0) with the cursor hidden once (counter -1) and the full-screen range.
void Reset();

unsigned long NowMs();              // virtual milliseconds since Reset
void SetEpochSeconds(long seconds); // what sys::time reports at virtual time 0

// Input due at a virtual time. A mouse event sets the button bits and position from that time
// on (so a click is a press event followed by a release event); keys are the codes getch gives
// (an extended key is queued as 0 followed by its scan code).
void QueueMouse(unsigned long atMs, int x, int y, int buttons);
// A finger's tap, as a touch screen gives it: the left button pressed and released at once
// there, the drawn arrow hidden from then on (a QueueMouse brings it back).
void QueueTap(unsigned long atMs, int x, int y);
void QueueKey(unsigned long atMs, int code);
// The keys of a string: each character's code, a newline as Enter (13).
void QueueKeys(unsigned long atMs, const std::string &keys);

// Asked at every delay and key read before the queued input is looked at, and at every mouse
// read after it (the poll contract below); a test may queue input from it. Pass nullptr to
// remove.
using PollCallback = std::function<void()>;
void SetPollCallback(PollCallback callback);

// The poll contract. The game waits for the user only by sampling the mouse every 100 ms (a
// delay of 100 ms, then a read of position and buttons), and reads the mouse nowhere else. A
// read calls the poll callback after it has taken the input due, with AtMouseRead() true: the
// game is in a wait, and input queued from there at NowMs() is taken by the wait's next read.
// MouseReads() counts the reads since Reset, so a harness can tell the read that takes its
// click from the reads after it.
bool AtMouseRead();
unsigned long MouseReads();

// A wait that finds the virtual clock beyond this limit throws Starved, so a test never hangs
// on a game that waits for input nobody gives. getch with no key queued throws it at once
// (unless the callback queues one).
struct Starved {
    unsigned long atMs;
};
constexpr unsigned long DefaultTimeLimitMs = 3'600'000; // one virtual hour
void SetTimeLimitMs(unsigned long limitMs);

struct ToneRecord {
    unsigned frequency;
    unsigned long startMs;
    unsigned long durationMs;
};
// Every audible sound .. nosound, in order (a sound below 19 Hz is silence and not logged; a
// tone still sounding has duration 0 until it ends).
const std::vector<ToneRecord> &Tones();
void ClearTones();

// The mouse as the driver sees it.
int MouseHideCounter();
int MouseX();
int MouseY();

bool InGraphicsMode();

// The frames a display would have presented since Reset: one for each change of the picture
// at a wait or a key read (the text cursor blinking on an idle text screen included), and the
// part that changed in the last one.
unsigned long FramesPresented();
platform::PixelRect LastFramePart();

// The player closes the window, as the SDL backend sees it: the game's close handler runs, if
// one is set, and the program ends (sys::ProgramExit with the close status).
[[noreturn]] void CloseWindow();

// Without a display initgraph fails, and console output goes to the terminal, which is kept
// here (nothing is printed). getch always takes the queued keys.
void SetDisplayAvailable(bool available);
const std::string &TerminalOutput();
// What a person would see: the graphics screen (colour 0 shown in the background colour, the
// cursor drawn when visible) or the text screen, as an RGB PNG. False if it could not be written.
bool SavePng(const std::string &path);

} // namespace headless
