#pragma once
// The console codes of the keys that type no text (printable characters come from SDL's text
// input). An extended key gives 0 and then its scan code.
#include <SDL.h>

namespace sdlkeys {

struct ConsoleCodes {
    int count = 0;
    int codes[2] = {0, 0};
};

ConsoleCodes ForKey(SDL_Keycode key);

// The code of a typed character: printable ASCII only, otherwise -1.
int ForText(char character);

} // namespace sdlkeys
