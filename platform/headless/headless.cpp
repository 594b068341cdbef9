// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The headless backend: a virtual clock that every wait advances at once, scripted input, a
// tone log and PNG pictures of the screen.
#include "platform/headless.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/headless/png_writer.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace headless {
namespace {

// Runs the program on virtual time: input queued beforehand is delivered when the clock reaches
// it, and frames, tones and terminal text are recorded for inspection. The functions in namespace
// headless prepare and query one shared state; those in namespace backend serve the running
// program and move the clock. Wait adds its milliseconds and ReadKey jumps to the next queued
// event, while a mouse read or KeyWaiting leaves the time as it is. Passing the time limit, or
// asking for input when none is queued, throws Starved.
struct MouseEvent {
    unsigned long atMs;
    int x, y, buttons;
    bool finger; // from a touch screen
};

struct KeyEvent {
    unsigned long atMs;
    int code;
};

struct State {
    unsigned long nowMs = 0;
    long epochSeconds = 0;
    unsigned long limitMs = DefaultTimeLimitMs;
    std::vector<MouseEvent> mouseEvents; // by time, each kept in the order queued
    std::vector<KeyEvent> keys;
    PollCallback poll;
    // Set anew before each poll, so the callback can tell a mouse read from the other calls.
    bool atMouseRead = false;
    unsigned long mouseReads = 0;
    std::vector<ToneRecord> tones;
    // True while the last entry of tones is still open; its duration stays 0 until EndTone fills
    // it in.
    bool toneSounding = false;
    bool displayAvailable = true;
    std::string terminal;
    unsigned long framesPresented = 0;
    platform::PixelRect lastFramePart{};
};

State state;

template <typename Event> void InsertByTime(std::vector<Event> &events, const Event &event) {
    // Finds the first strictly later event, so equal times keep their queueing order: into 10, 20,
    // 20 a new 20 goes last. QueueTap needs this to keep its press ahead of its release.
    auto later = std::upper_bound(events.begin(), events.end(), event.atMs,
                                  [](unsigned long at, const Event &e) { return at < e.atMs; });
    events.insert(later, event);
}

void Poll(bool atMouseRead = false) {
    state.atMouseRead = atMouseRead;
    if (state.poll) {
        PollCallback poll = state.poll; // the callback may replace itself
        poll();
    }
}

// The frames a display would present until the clock reaches toMs: one for each change of the
// picture (the text cursor blinks meanwhile).
void PresentUntil(unsigned long toMs) {
    for (unsigned long at = state.nowMs;;) {
        if (platform::FrameChange(at, state.lastFramePart)) {
            platform::FramePresented(at);
            ++state.framesPresented;
        }
        const unsigned long next = at + platform::MsUntilBlink(at);
        // A blink exactly at toMs is still checked. The clock itself is not moved here; the
        // callers do that afterwards.
        if (next > toMs) {
            return;
        }
        at = next;
    }
}

void ApplyDueMouseEvents() {
    auto due = state.mouseEvents.begin();
    for (; due != state.mouseEvents.end() && due->atMs <= state.nowMs; ++due) {
        // Must come before MouseInput, which looks at the arrow state to note whether a new press
        // came from a finger.
        platform::SetArrowDrawn(!due->finger);
        platform::MouseInput(due->x, due->y, due->buttons);
    }
    state.mouseEvents.erase(state.mouseEvents.begin(), due);
}

void CheckTimeLimit() {
    // The limit itself is allowed: with a limit of 5000, time 5000 passes and 5001 throws.
    if (state.nowMs > state.limitMs) {
        throw Starved{state.nowMs};
    }
}

void EndTone() {
    if (state.toneSounding) {
        // back() is valid because toneSounding is set only after an entry has been added.
        ToneRecord &tone = state.tones.back();
        tone.durationMs = state.nowMs - tone.startMs;
        state.toneSounding = false;
    }
}

} // namespace

void Reset() {
    // This also drops the poll callback, the queued input and a changed time limit, so set them
    // after Reset.
    state = State{};
    platform::ResetGraphics();
    platform::ResetConsole();
    platform::ResetMouse();
    sys::srand(1);
    sys::SetExitHook(nullptr);
    sys::SetCloseStatus(0);
    sys::SetCloseHandler(nullptr);
    sys::SetAtStakeTest(nullptr);
    platform::FrameLost();
}

unsigned long FramesPresented() {
    return state.framesPresented;
}

platform::PixelRect LastFramePart() {
    return state.lastFramePart;
}

void CloseWindow() {
    sys::WindowClosed();
    // The status is read after WindowClosed returns, so one set during that call is the one
    // thrown.
    throw sys::ProgramExit{sys::CloseStatus()};
}

unsigned long NowMs() {
    return state.nowMs;
}

void SetEpochSeconds(long seconds) {
    state.epochSeconds = seconds;
}

void QueueMouse(unsigned long atMs, int x, int y, int buttons) {
    InsertByTime(state.mouseEvents, MouseEvent{atMs, x, y, buttons, false});
}

void QueueTap(unsigned long atMs, int x, int y) {
    InsertByTime(state.mouseEvents, MouseEvent{atMs, x, y, 1, true});
    InsertByTime(state.mouseEvents, MouseEvent{atMs, x, y, 0, true});
}

void QueueKey(unsigned long atMs, int code) {
    InsertByTime(state.keys, KeyEvent{atMs, code});
}

void QueueKeys(unsigned long atMs, const std::string &keys) {
    for (char c : keys) {
        // The cast keeps bytes above 127 from becoming negative codes.
        QueueKey(atMs, c == '\n' ? 13 : static_cast<unsigned char>(c));
    }
}

void SetPollCallback(PollCallback callback) {
    state.poll = std::move(callback);
}

bool AtMouseRead() {
    return state.atMouseRead;
}

unsigned long MouseReads() {
    return state.mouseReads;
}

void SetTimeLimitMs(unsigned long limitMs) {
    state.limitMs = limitMs;
}

// The reference follows the live log: later tones, ClearTones and Reset change what it shows.
const std::vector<ToneRecord> &Tones() {
    return state.tones;
}

void ClearTones() {
    state.tones.clear();
    // Without this, the next EndTone would call back() on an empty list.
    state.toneSounding = false;
}

int MouseHideCounter() {
    return platform::MouseHideCount();
}

int MouseX() {
    return platform::MouseCursorX();
}

int MouseY() {
    return platform::MouseCursorY();
}

bool InGraphicsMode() {
    return platform::InGraphicsMode();
}

void SetDisplayAvailable(bool available) {
    state.displayAvailable = available;
}

const std::string &TerminalOutput() {
    return state.terminal;
}

bool SavePng(const std::string &path) {
    using platform::ScreenHeight;
    using platform::ScreenWidth;
    std::vector<std::uint32_t> frame(ScreenWidth * ScreenHeight);
    // The text cursor is left out, so the picture does not depend on the blink phase.
    platform::ComposeFrame(frame.data(), false);
    std::vector<unsigned char> rgb(frame.size() * 3);
    for (size_t i = 0; i < frame.size(); ++i) {
        // Splits 0x00RRGGBB into bytes: 0x00123456 gives 0x12, 0x34, 0x56.
        rgb[3 * i] = static_cast<unsigned char>(frame[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(frame[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(frame[i]);
    }
    return WriteRgbPng(path, rgb.data(), ScreenWidth, ScreenHeight);
}

} // namespace headless

namespace backend {

using headless::state;

bool OpenScreen(std::string &why) {
    if (!state.displayAvailable) {
        why = "no display available";
        return false;
    }
    return true;
}

bool HasScreen() {
    return state.displayAvailable;
}

void WriteTerminal(const char *text) {
    state.terminal += text;
}

void Wait(unsigned milliseconds) {
    headless::Poll();
    // Frames come before the mouse events due in this wait, so a change those events make is
    // presented by a later call.
    headless::PresentUntil(state.nowMs + milliseconds);
    state.nowMs += milliseconds;
    headless::ApplyDueMouseEvents();
    headless::CheckTimeLimit();
}

void BeforeMouseRead() {
    headless::PresentUntil(state.nowMs);
    headless::ApplyDueMouseEvents();
    headless::CheckTimeLimit();
    // Counted before the poll, so the callback sees the present read included. Mouse events it
    // queues now, even if already due, are applied only by a later wait or read.
    state.mouseReads++;
    headless::Poll(true);
}

// The clock goes on to the next key, or with orPress to the next mouse event if that is sooner.
int ReadKey(bool orPress) {
    for (;;) {
        headless::Poll();
        if (orPress && platform::MousePressWaiting()) {
            return PressedNotKey;
        }
        // Without orPress, mouse events do not decide how far the clock goes, but those falling
        // due on the way are still applied.
        const bool mouse = orPress && !state.mouseEvents.empty();
        if (state.keys.empty() && !mouse) {
            throw headless::Starved{state.nowMs};
        }
        // If there are no keys, the test above guarantees a mouse event, so front() is valid
        // either way.
        unsigned long next =
            state.keys.empty() ? state.mouseEvents.front().atMs : state.keys.front().atMs;
        if (mouse) {
            next = std::min(next, state.mouseEvents.front().atMs);
        }
        // An event queued for a time already past must not turn the clock back.
        next = std::max(next, state.nowMs);
        headless::PresentUntil(next);
        // Compared with the clock before it moves: at 200 with a key due at 500, this pass only
        // advances to 500, and the next one polls again and returns the key.
        if (!state.keys.empty() && state.keys.front().atMs <= state.nowMs) {
            const int code = state.keys.front().code;
            state.keys.erase(state.keys.begin());
            return code;
        }
        state.nowMs = next;
        headless::ApplyDueMouseEvents();
        headless::CheckTimeLimit();
    }
}

bool KeyWaiting() {
    headless::Poll();
    // The clock stands still here, so a key due later stays unseen until something else advances
    // the time.
    return !state.keys.empty() && state.keys.front().atMs <= state.nowMs;
}

void MovePointer(int x, int y) {
    (void)x; // no pointer outside the driver
    (void)y;
}

void StartTone(unsigned frequency) {
    // Closes a tone still sounding, so entries do not overlap: starts at 100 and 150 with a stop
    // at 400 record 50 and 250 ms.
    headless::EndTone();
    state.tones.push_back({frequency, state.nowMs, 0});
    state.toneSounding = true;
}

void StopTone() {
    headless::EndTone();
}

void RefreshFiles() {
    // the files on the disk are the only ones
}

bool SyncFiles() {
    return true; // the files are on the disk already
}

long Seconds() {
    // Only whole seconds count: a start of 100 and a clock of 2999 ms give 102.
    return state.epochSeconds + static_cast<long>(state.nowMs / 1000);
}

void EndProgram(int status) {
    throw sys::ProgramExit{status};
}

} // namespace backend
