// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the drawing code and both backends share: the graphics framebuffer, the screen mode, the
// palette and the composition of the picture a person sees. Not for game code.
#include <cstdint>
#include <string>

namespace platform {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int GraphicsDriver = 9; // what initgraph reports for DETECT
constexpr int GraphicsMode = 2;   // the 640 x 480 16-colour mode

// The picture, 640 x 480 colour indexes 0..15, row by row.
extern unsigned char Framebuffer[ScreenHeight][ScreenWidth];

// Raised by every change of the framebuffer or of how it is shown, so a backend presents only
// when something changed.
extern unsigned long ScreenVersion;

bool InGraphicsMode();
int BackgroundColor();

// Back to the state of a fresh start: graphics not started, default settings, black picture.
void ResetGraphics();

// Mode changes. Every change of mode puts the console cursor at 1, 1 and gives the mouse the
// full-screen range, as a mode set does on the PC.
void LeaveGraphics();         // graphics no longer shown; pixels and settings kept
void EnterTextMode(int mode); // leaves graphics; the text screen cleared
int StartTextMode();          // the text mode found at start: C80
void ModeChanged();

// The console: text mode C80, cleared cells, cursor at 1, 1.
void ResetConsole();
// The text of the last cprintf, for a backend that tells in its own way how the program ended.
const std::string &LastPrinted();
// The message line's text written since the last call, if any (AnnounceMessage), for a backend
// that tells it in its own way; true when there was one.
bool TakeAnnouncedMessage(std::string &text);

// The mouse: at (0, 0), hidden once, full-screen range, no button down.
void ResetMouse();
void ResetMouseRanges();
// A new state of the pointing device; positions are clamped to the driver's range.
void MouseInput(int x, int y, int buttons);
// A press since the last read of the driver, and forgetting it (the button may still be down).
bool MousePressWaiting();
void ForgetMousePress();
// Whether the arrow is drawn while the driver shows it: not while the pointer is a finger.
void SetArrowDrawn(bool drawn);
bool MouseCursorShown(); // the driver shows it and it is drawn
int MouseCursorX();
int MouseCursorY();
int MouseHideCount();

struct Rgb {
    unsigned char r, g, b;
};
extern const Rgb Palette[16];

// The part of the picture that changed, in pixels, bounds included.
struct PixelRect {
    int left, top, right, bottom;
};

// The text cursor is on for BlinkMs, then off for as long.
constexpr unsigned long BlinkMs = 266;
bool TextCursorOn(unsigned long nowMs);
// How long until the text cursor next blinks; in graphics mode a long time.
unsigned long MsUntilBlink(unsigned long nowMs);

// What the backends present, and only when it changed: whether the picture at this time differs
// from the frame last presented, and the part that differs (the changed cells and the text
// cursor in text mode, the whole picture in graphics mode). FramePresented records the picture
// at that time as presented; FrameLost makes the next frame a whole one (a window exposed or
// resized, a fresh start).
bool FrameChange(unsigned long nowMs, PixelRect &changed);
void FramePresented(unsigned long nowMs);
void FrameLost();

// The picture as shown, 640 x 480 pixels of 0x00RRGGBB: the graphics screen (colour 0 in the
// background colour, the mouse cursor on top when visible) or the text screen (80 x 25 cells of
// 8 x 16 pixels, centred). textCursorOn draws the text cursor under the gotoxy place.
void ComposeFrame(std::uint32_t *pixels, bool textCursorOn);
// The same for one part of the picture only, into the same places of the whole frame.
void ComposePart(std::uint32_t *pixels, bool textCursorOn, const PixelRect &part);

} // namespace platform
