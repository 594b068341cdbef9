// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What SDL does not tell of a window on an X display.
#include <SDL.h>

namespace x11window {

// Whether a window manager runs that makes windows full screen when asked (the EWMH full-screen
// state). Without one, nobody acts on SDL's request and the window keeps its size. On a display
// that is not an X display: true.
bool ManagerFillsScreen(SDL_Window *window);

} // namespace x11window
