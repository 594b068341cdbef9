// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/mouse.h"

#include "platform/backend.h"
#include "platform/screen.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Keeps the mouse state between two sides: backends feed positions and buttons through MouseInput,
// and the program asks for them through MouseDriver. A press is held on record until the next read
// or ForgetMousePress, so a click that falls between two reads still counts. Movement goes through
// MoveTo, which clamps it to the current range and raises ScreenVersion when the position changes.
struct Range {
    int min, max;
};

struct Mouse {
    int x = 0, y = 0;
    int buttons = 0;            // held now
    int pressed = 0;            // pressed since the last read
    int pressX = 0, pressY = 0; // where the first of those presses happened
    int hideCounter = -1;
    bool arrowDrawn = true;     // false while the pointer is a finger
    bool pressByFinger = false; // the first press since the last read came from a finger
    bool readByFinger = false;  // and the one the last read reported
    Range xRange{0, ScreenWidth - 1}, yRange{0, ScreenHeight - 1};
};

Mouse mouse;

void MoveTo(int x, int y) {
    const int nx = std::clamp(x, mouse.xRange.min, mouse.xRange.max);
    const int ny = std::clamp(y, mouse.yRange.min, mouse.yRange.max);
    if (nx != mouse.x || ny != mouse.y) {
        mouse.x = nx;
        mouse.y = ny;
        ++ScreenVersion;
    }
}

// std::clamp needs min <= max, so a range given backwards is turned round.
Range Ordered(int a, int b) {
    return a <= b ? Range{a, b} : Range{b, a};
}

void Read(MouseRegisters *regs) {
    // Must come first: the backend may deliver fresh input through MouseInput, which this read
    // should include.
    backend::BeforeMouseRead();
    regs->bx = mouse.buttons | mouse.pressed;
    regs->cx = mouse.pressed ? mouse.pressX : mouse.x;
    regs->dx = mouse.pressed ? mouse.pressY : mouse.y;
    // A recorded press is judged by its own source, a button merely held by the present pointer.
    mouse.readByFinger = regs->bx != 0 && (mouse.pressed ? mouse.pressByFinger : !mouse.arrowDrawn);
    mouse.pressed = 0;
}

} // namespace

void ResetMouse() {
    mouse = Mouse{};
    ++ScreenVersion;
}

void ResetMouseRanges() {
    mouse.xRange = {0, ScreenWidth - 1};
    mouse.yRange = {0, ScreenHeight - 1};
    MoveTo(mouse.x, mouse.y);
}

void MouseInput(int x, int y, int buttons) {
    MoveTo(x, y);
    // Only bits going from up to down: 1 held and 3 reported gives 2. A further press before the
    // read adds its bit but keeps the first one's position.
    const int newlyPressed = buttons & ~mouse.buttons;
    if (newlyPressed && !mouse.pressed) {
        mouse.pressX = mouse.x;
        mouse.pressY = mouse.y;
        mouse.pressByFinger = !mouse.arrowDrawn;
    }
    mouse.pressed |= newlyPressed;
    mouse.buttons = buttons;
}

bool MousePressWaiting() {
    return mouse.pressed != 0;
}

void ForgetMousePress() {
    mouse.pressed = 0;
}

void SetArrowDrawn(bool drawn) {
    if (drawn != mouse.arrowDrawn) {
        mouse.arrowDrawn = drawn;
        ++ScreenVersion;
    }
}

bool MouseCursorShown() {
    return mouse.hideCounter == 0 && mouse.arrowDrawn;
}

int MouseCursorX() {
    return mouse.x;
}

int MouseCursorY() {
    return mouse.y;
}

int MouseHideCount() {
    return mouse.hideCounter;
}

} // namespace platform

using namespace platform;

bool PressByFinger() {
    return mouse.readByFinger;
}

void MouseDriver(MouseRegisters *regs) {
    if (regs == nullptr) {
        return;
    }
    switch (regs->ax) {
    case 1:
        // Extra shows do not add up: from -1, two shows leave 0, and a single hide then suffices.
        mouse.hideCounter = std::min(mouse.hideCounter + 1, 0);
        ++ScreenVersion;
        break;
    case 2:
        --mouse.hideCounter;
        ++ScreenVersion;
        break;
    case 3:
        Read(regs);
        break;
    case 4:
        MoveTo(regs->cx, regs->dx);
        // Passes on the clamped position, not the requested one.
        backend::MovePointer(mouse.x, mouse.y);
        break;
    case 7:
        mouse.xRange = Ordered(regs->cx, regs->dx);
        MoveTo(mouse.x, mouse.y);
        break;
    case 8:
        mouse.yRange = Ordered(regs->cx, regs->dx);
        MoveTo(mouse.x, mouse.y);
        break;
    default:
        break; // services the game never calls do nothing
    }
}
