// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The console codes of the keys that type no text (printable characters come from SDL's text
// input, letters and the space also from their keys). An extended key gives 0 and then its
// scan code.
#include <SDL.h>

namespace sdlkeys {

struct ConsoleCodes {
    int count = 0;
    int codes[2] = {0, 0};
};

ConsoleCodes ForKey(SDL_Keycode key);

// The letter (in the case shift and caps lock give it) or the blank a key types, without Ctrl,
// Alt or the logo key held; otherwise 0.
char LetterOrSpace(SDL_Keycode key, Uint16 modifiers);

// The code of a typed character: printable ASCII only, otherwise -1.
int ForText(char character);

} // namespace sdlkeys
