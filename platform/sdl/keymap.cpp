// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/sdl/keymap.h"

namespace sdlkeys {
namespace {

// Turns SDL keys and typed characters into console codes by three stateless routes: ForKey for
// keys without text, LetterOrSpace for letters and the blank, ForText for text input. What a route
// does not cover gives an empty sequence, 0 or -1 respectively.
ConsoleCodes Plain(int code) {
    return {1, {code, 0}};
}

ConsoleCodes Extended(int scanCode) {
    return {2, {0, scanCode}};
}

} // namespace

ConsoleCodes ForKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Plain(13);
    case SDLK_BACKSPACE:
        return Plain(8);
    case SDLK_TAB:
        return Plain(9);
    case SDLK_ESCAPE:
        return Plain(27);
    case SDLK_HOME:
        return Extended(71);
    case SDLK_UP:
        return Extended(72);
    case SDLK_PAGEUP:
        return Extended(73);
    case SDLK_LEFT:
        return Extended(75);
    case SDLK_RIGHT:
        return Extended(77);
    case SDLK_END:
        return Extended(79);
    case SDLK_DOWN:
        return Extended(80);
    case SDLK_PAGEDOWN:
        return Extended(81);
    case SDLK_INSERT:
        return Extended(82);
    case SDLK_DELETE:
        return Extended(83);
    default:
        break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        // F1 gives 59 and F10 gives 68, as SDL numbers these keys consecutively.
        return Extended(59 + static_cast<int>(key - SDLK_F1));
    }
    return {};
}

char LetterOrSpace(SDL_Keycode key, Uint16 modifiers) {
    if ((modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return 0;
    }
    if (key == SDLK_SPACE) {
        return ' ';
    }
    if (key < SDLK_a || key > SDLK_z) {
        return 0;
    }
    // Shift and caps lock cancel out: either alone gives 'A', both together 'a'.
    const bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    return static_cast<char>((upper ? 'A' : 'a') + (key - SDLK_a));
}

int ForText(char character) {
    // As unsigned values, the bytes of a multi-byte UTF-8 character are 128 or more, so each gives
    // -1.
    const auto code = static_cast<unsigned char>(character);
    return code >= ' ' && code <= '~' ? code : -1;
}

} // namespace sdlkeys
