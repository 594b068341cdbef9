// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The web backend: the picture on the page's canvas, the mouse, touch and keyboard of that page
// (a phone's keyboard while typed keys are awaited), the speaker as a Web Audio square wave, the
// message line for screen readers, and the top-ten table kept in IndexedDB. Every wait
// hands control back to the browser (ASYNCIFY) until its time is up or input arrives, so the
// page stays responsive and an idle game costs no CPU. The page side lives in page.js.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace {

using platform::ScreenHeight;
using platform::ScreenWidth;

constexpr size_t KeyBufferSize = 15; // like the PC's, keys typed beyond it are dropped
constexpr unsigned Nothing = 1000;   // how long to sleep when nothing is due

// ---- the page side, in JavaScript (the objects live in Module.web, set up by page.js)
// clang-format off
EM_JS(void, PagePutFrame, (const std::uint8_t *rgba), { Module.web.putFrame(rgba); });
// Input since the last call: each event is 4 ints (kind, x, y, value). Returns the count.
EM_JS(int, PageTakeInput, (int *events, int capacity),
      { return Module.web.takeInput(events, capacity); });
EM_ASYNC_JS(void, PageSleep, (unsigned ms), { await Module.web.sleep(ms); });
EM_JS(void, PageStartTone, (unsigned frequency), { Module.web.startTone(frequency); });
EM_JS(void, PageStopTone, (), { Module.web.stopTone(); });
EM_JS(void, PageLog, (const char *text), { Module.web.log(UTF8ToString(text)); });
EM_JS(void, PageWantTyping, (bool wanted), { Module.web.wantTyping(wanted); });
EM_JS(void, PageMessage, (const char *text), { Module.web.message(UTF8ToString(text)); });
EM_JS(void, PageEnded, (int status, const char *text),
      { Module.web.ended(status, UTF8ToString(text)); });
EM_JS(void, PageTapHint, (const char *hint), { Module.web.tapHint(UTF8ToString(hint)); });
EM_JS(void, PageLeaveAsks, (bool asks), { Module.web.leaveAsks(asks); });
EM_ASYNC_JS(void, PageRefreshFiles, (), { await Module.web.refreshFiles(); });
EM_ASYNC_JS(int, PageStoreFiles, (), { return await Module.web.storeFiles(); });
EM_ASYNC_JS(void, PageStayEnded, (), { await Module.web.never(); });
// clang-format on

enum InputKind { PointerInput = 1, KeyInput = 2, TouchInput = 3 };

struct Page {
    bool open = false;
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(ScreenWidth * ScreenHeight * 4);
    std::deque<int> keys;
    bool typing = false;    // typed keys awaited: the page shows a phone its keyboard
    std::string tapHint;    // what a tap does on the text screen waiting, as the page says it
    bool leaveAsks = false; // leaving the page asks first
};

Page page;

double Now() {
    return emscripten_get_now();
}

// Only the part of the picture that changed is composed; the canvas takes the whole frame.
void Present(const platform::PixelRect &part, unsigned long now) {
    platform::ComposePart(page.frame.data(), platform::TextCursorOn(now), part);
    for (int y = part.top; y <= part.bottom; ++y) {
        for (int x = part.left; x <= part.right; ++x) {
            const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
            const std::uint32_t pixel = page.frame[i];
            page.rgba[4 * i] = static_cast<std::uint8_t>(pixel >> 16);
            page.rgba[4 * i + 1] = static_cast<std::uint8_t>(pixel >> 8);
            page.rgba[4 * i + 2] = static_cast<std::uint8_t>(pixel);
            page.rgba[4 * i + 3] = 255;
        }
    }
    PagePutFrame(page.rgba.data());
    platform::FramePresented(now);
}

// Shows the picture when it changed; returns how long until it must be looked at again.
unsigned PresentIfChanged() {
    if (!page.open) {
        return Nothing;
    }
    const auto now = static_cast<unsigned long>(Now());
    platform::PixelRect part{};
    if (platform::FrameChange(now, part)) {
        Present(part, now);
    }
    std::string message;
    if (platform::TakeAnnouncedMessage(message)) {
        PageMessage(message.c_str());
    }
    if (page.tapHint != TapHint()) {
        page.tapHint = TapHint();
        PageTapHint(page.tapHint.c_str());
    }
    if (page.leaveAsks != sys::SomethingAtStake()) {
        page.leaveAsks = !page.leaveAsks;
        PageLeaveAsks(page.leaveAsks);
    }
    return static_cast<unsigned>(std::min<unsigned long>(platform::MsUntilBlink(now), Nothing)) + 1;
}

void TypeKey(int code, int extended) {
    const size_t count = code == 0 ? 2 : 1;
    if (page.keys.size() + count > KeyBufferSize) {
        return;
    }
    page.keys.push_back(code);
    if (code == 0) {
        page.keys.push_back(extended);
    }
}

void TakeInput() {
    constexpr int Capacity = 64;
    int events[4 * Capacity];
    int count;
    do {
        count = PageTakeInput(events, Capacity);
        for (int i = 0; i < count; ++i) {
            const int *e = events + 4 * i;
            if (e[0] == PointerInput || e[0] == TouchInput) {
                platform::SetArrowDrawn(e[0] == PointerInput);
                platform::MouseInput(e[1], e[2], e[3]);
            } else if (e[0] == KeyInput) {
                TypeKey(e[1], e[2]);
            }
        }
    } while (count == Capacity);
}

void WantTyping(bool wanted) {
    if (wanted != page.typing) {
        page.typing = wanted;
        PageWantTyping(wanted);
    }
}

// Sleeps until the time is up or input arrives (the page wakes the sleep early on input).
void SleepFor(unsigned ms) {
    PageSleep(ms);
    TakeInput();
}

} // namespace

namespace backend {

bool OpenScreen(std::string &) {
    page.open = true;
    platform::FrameLost();
    return true;
}

bool HasScreen() {
    return page.open;
}

void WriteTerminal(const char *text) {
    PageLog(text);
}

void Wait(unsigned milliseconds) {
    WantTyping(false);
    const double deadline = Now() + milliseconds;
    for (;;) {
        TakeInput();
        const unsigned untilFrame = PresentIfChanged();
        const double left = deadline - Now();
        if (left <= 0) {
            return;
        }
        SleepFor(std::min(static_cast<unsigned>(left) + 1, untilFrame));
    }
}

void BeforeMouseRead() {
    WantTyping(false);
    TakeInput();
    PresentIfChanged();
}

// Only a wait for typed keys brings up a phone's keyboard, not a key taken that was there.
int ReadKey(bool orPress) {
    for (;;) {
        TakeInput();
        const unsigned untilFrame = PresentIfChanged();
        if (!page.keys.empty()) {
            const int code = page.keys.front();
            page.keys.pop_front();
            return code;
        }
        if (orPress && platform::MousePressWaiting()) {
            return PressedNotKey;
        }
        WantTyping(!orPress);
        SleepFor(untilFrame);
    }
}

bool KeyWaiting() {
    TakeInput();
    PresentIfChanged();
    return !page.keys.empty();
}

void MovePointer(int, int) {
    // a page cannot move the pointer; the drawn cursor follows the real one
}

void StartTone(unsigned frequency) {
    PageStartTone(frequency);
}

void StopTone() {
    PageStopTone();
}

void RefreshFiles() {
    PageRefreshFiles();
}

bool SyncFiles() {
    return PageStoreFiles() != 0;
}

long Seconds() {
    return static_cast<long>(std::time(nullptr));
}

void EndProgram(int status) {
    WantTyping(false);
    PageStopTone();
    PresentIfChanged();
    PageLeaveAsks(false); // what could be kept has been
    PageEnded(status, status == 0 ? "" : platform::LastPrinted().c_str());
    for (;;) {
        PageStayEnded(); // the page offers to start again
    }
}

} // namespace backend
