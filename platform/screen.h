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

// The mouse: at (0, 0), hidden once, full-screen range, no button down.
void ResetMouse();
void ResetMouseRanges();
// A new state of the pointing device; positions are clamped to the driver's range.
void MouseInput(int x, int y, int buttons);
bool MouseCursorShown();
int MouseCursorX();
int MouseCursorY();
int MouseHideCount();

struct Rgb {
    unsigned char r, g, b;
};
extern const Rgb Palette[16];

// The picture as shown, 640 x 480 pixels of 0x00RRGGBB: the graphics screen (colour 0 in the
// background colour, the mouse cursor on top when visible) or the text screen (80 x 25 cells of
// 8 x 16 pixels, centred). textCursorOn draws the text cursor under the gotoxy place.
void ComposeFrame(std::uint32_t *pixels, bool textCursorOn);

} // namespace platform
