// The SDL backend: the picture in a window scaled by whole pixels, the mouse and keyboard of
// that window, the speaker as a square wave. Every wait sleeps until an event arrives or a
// frame is due, so an idle game costs no CPU.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/letterbox.h"
#include "platform/system.h"

#include <SDL.h>

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace {

using platform::ScreenHeight;
using platform::ScreenWidth;

constexpr Uint32 BlinkMs = 266;      // the text cursor is on and off this long
constexpr size_t KeyBufferSize = 15; // like the PC's, keys typed beyond it are dropped
constexpr int SampleRate = 44100;
constexpr Sint16 ToneAmplitude = 4000;

// What the last presented frame showed, to present again only when something changed.
struct Shown {
    unsigned long version = 0;
    bool graphics = false;
    bool blinkOn = false;
    text_info cursor{};
    texel cells[TextColumns * TextRows]{};
};

struct Window {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
    Uint32 framePeriodMs = 16;
    Uint32 lastPresentMs = 0;
    bool mustRedraw = true;
    Shown shown;
    std::deque<int> keys;
    int buttons = 0;
    SDL_AudioDeviceID audio = 0;
    std::atomic<unsigned> toneFrequency{0};
    double tonePhase = 0; // used by the audio thread only
};

Window w;

[[noreturn]] void Quit(int status) {
    SDL_Quit();
    std::fflush(stdout);
    std::_Exit(status);
}

// ---- audio

void FillTone(void *, Uint8 *stream, int length) {
    auto *samples = reinterpret_cast<Sint16 *>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    const unsigned frequency = w.toneFrequency.load();
    for (int i = 0; i < count; ++i) {
        if (frequency == 0) {
            samples[i] = 0;
            continue;
        }
        w.tonePhase += static_cast<double>(frequency) / SampleRate;
        w.tonePhase -= static_cast<int>(w.tonePhase);
        samples[i] = w.tonePhase < 0.5 ? ToneAmplitude : -ToneAmplitude;
    }
}

void OpenAudio() {
    if (w.audio != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = FillTone;
    SDL_AudioSpec have{};
    w.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (w.audio == 0 || have.format != AUDIO_S16SYS || have.channels != 1 ||
        have.freq != SampleRate) {
        if (w.audio != 0) {
            SDL_CloseAudioDevice(w.audio);
        }
        w.audio = 0; // no sound, the game goes on silently
    }
}

// ---- picture

letterbox::Viewport PictureIn(int width, int height) {
    return letterbox::Fit(width, height, ScreenWidth, ScreenHeight);
}

letterbox::Viewport PictureInWindow() {
    int width = 0, height = 0;
    SDL_GetWindowSize(w.window, &width, &height);
    return PictureIn(width, height);
}

bool BlinkOn() {
    return SDL_GetTicks() / BlinkMs % 2 == 0;
}

Shown Current() {
    Shown now;
    now.version = platform::ScreenVersion;
    now.graphics = platform::InGraphicsMode();
    if (!now.graphics) {
        now.blinkOn = BlinkOn();
        gettextinfo(&now.cursor);
        std::memcpy(now.cells, TextScreen(), sizeof now.cells);
    }
    return now;
}

bool SameAsShown(const Shown &now) {
    if (now.graphics != w.shown.graphics) {
        return false;
    }
    if (now.graphics) {
        return now.version == w.shown.version;
    }
    return now.blinkOn == w.shown.blinkOn && now.cursor.curx == w.shown.cursor.curx &&
           now.cursor.cury == w.shown.cursor.cury &&
           std::memcmp(now.cells, w.shown.cells, sizeof now.cells) == 0;
}

void Present(const Shown &now) {
    platform::ComposeFrame(w.frame.data(), now.blinkOn);
    SDL_UpdateTexture(w.texture, nullptr, w.frame.data(), ScreenWidth * 4);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    const letterbox::Viewport v = PictureIn(width, height);
    const SDL_Rect target{v.x, v.y, v.width, v.height};
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
    SDL_RenderPresent(w.renderer);
    w.shown = now;
    w.mustRedraw = false;
    w.lastPresentMs = SDL_GetTicks();
}

// How long until the frame should be presented again: 0 now, or a wait in ms (a large value
// when nothing changed).
Uint32 PresentIfDue() {
    constexpr Uint32 Nothing = 1000;
    if (w.window == nullptr) {
        return Nothing;
    }
    const Shown now = Current();
    Uint32 untilBlink = Nothing;
    if (!now.graphics) {
        untilBlink = BlinkMs - SDL_GetTicks() % BlinkMs;
    }
    if (!w.mustRedraw && SameAsShown(now)) {
        return untilBlink;
    }
    const Uint32 since = SDL_GetTicks() - w.lastPresentMs;
    if (since < w.framePeriodMs) {
        return w.framePeriodMs - since;
    }
    Present(now);
    return untilBlink;
}

// ---- input

void MouseAt(int windowX, int windowY) {
    const letterbox::Viewport v = PictureInWindow();
    platform::MouseInput(letterbox::ToPicture(windowX, v.x, v.width, ScreenWidth),
                         letterbox::ToPicture(windowY, v.y, v.height, ScreenHeight), w.buttons);
}

int ButtonBit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

void ReleaseButtons() {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    w.buttons = 0;
    MouseAt(x, y);
}

void TypeKey(const sdlkeys::ConsoleCodes &codes) {
    if (codes.count > 0 && w.keys.size() + codes.count <= KeyBufferSize) {
        w.keys.insert(w.keys.end(), codes.codes, codes.codes + codes.count);
    }
}

void Handle(const SDL_Event &event) {
    switch (event.type) {
    case SDL_QUIT:
        Quit(sys::CloseStatus());
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Quit(sys::CloseStatus());
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReleaseButtons(); // their release may go to another window
        }
        w.mustRedraw = true; // exposed, resized, restored ...
        break;
    case SDL_MOUSEMOTION:
        MouseAt(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        w.buttons |= ButtonBit(event.button.button);
        MouseAt(event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        w.buttons &= ~ButtonBit(event.button.button);
        MouseAt(event.button.x, event.button.y);
        break;
    case SDL_TEXTINPUT:
        for (const char *c = event.text.text; *c; ++c) {
            if (const int code = sdlkeys::ForText(*c); code >= 0) {
                TypeKey({1, {code, 0}});
            }
        }
        break;
    case SDL_KEYDOWN:
        TypeKey(sdlkeys::ForKey(event.key.keysym.sym));
        break;
    default:
        break;
    }
}

void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
}

// Sleeps until an event arrives or the time is up, and handles that event.
void SleepFor(Uint32 ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<Uint32>(ms, 1)))) {
        Handle(event);
    }
}

// ---- terminal, before the window or without one

int ReadTerminalKey() {
    if (!isatty(STDIN_FILENO)) {
        return 13;
    }
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    unsigned char c = 13;
    const ssize_t got = read(STDIN_FILENO, &c, 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    if (got != 1 || c == '\n') {
        return 13;
    }
    return c == 127 ? 8 : c;
}

bool CreateWindow(std::string &why) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, ScreenWidth, ScreenHeight};
    }
    const int scale = letterbox::WholeScale(usable.w, usable.h, ScreenWidth, ScreenHeight);
    w.window = SDL_CreateWindow("Cribbage", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ScreenWidth * scale, ScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (w.window != nullptr) {
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
        if (w.renderer == nullptr) {
            w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (w.renderer != nullptr) {
        w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    }
    if (w.texture == nullptr) {
        why = SDL_GetError();
        if (w.renderer != nullptr) {
            SDL_DestroyRenderer(w.renderer);
        }
        if (w.window != nullptr) {
            SDL_DestroyWindow(w.window);
        }
        w.renderer = nullptr;
        w.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(w.window, ScreenWidth / 2, ScreenHeight / 2);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w.window)), &mode) == 0 &&
        mode.refresh_rate > 0) {
        w.framePeriodMs = static_cast<Uint32>(std::max(1, 1000 / mode.refresh_rate));
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

} // namespace

namespace backend {

bool OpenScreen(std::string &why) {
    if (w.window == nullptr && !CreateWindow(why)) {
        return false;
    }
    OpenAudio();
    w.mustRedraw = true;
    return true;
}

bool HasScreen() {
    return w.window != nullptr;
}

void WriteTerminal(const char *text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void Wait(unsigned milliseconds) {
    if (w.window == nullptr) {
        SDL_Delay(milliseconds);
        return;
    }
    const Uint32 deadline = SDL_GetTicks() + milliseconds;
    for (;;) {
        PumpEvents();
        const Uint32 untilFrame = PresentIfDue();
        const Uint32 now = SDL_GetTicks();
        if (static_cast<Sint32>(deadline - now) <= 0) {
            return;
        }
        SleepFor(std::min(deadline - now, untilFrame));
    }
}

void BeforeMouseRead() {
    if (w.window != nullptr) {
        PumpEvents();
        PresentIfDue();
    }
}

int ReadKey() {
    if (w.window == nullptr) {
        return ReadTerminalKey();
    }
    for (;;) {
        PumpEvents();
        const Uint32 untilFrame = PresentIfDue();
        if (!w.keys.empty()) {
            const int code = w.keys.front();
            w.keys.pop_front();
            return code;
        }
        SleepFor(untilFrame);
    }
}

void MovePointer(int x, int y) {
    if (w.window == nullptr || SDL_GetMouseFocus() != w.window) {
        return;
    }
    const letterbox::Viewport v = PictureInWindow();
    SDL_WarpMouseInWindow(w.window, letterbox::FromPicture(x, v.x, v.width, ScreenWidth),
                          letterbox::FromPicture(y, v.y, v.height, ScreenHeight));
}

void StartTone(unsigned frequency) {
    OpenAudio();
    w.toneFrequency = frequency;
    if (w.audio != 0) {
        SDL_PauseAudioDevice(w.audio, 0);
    }
}

void StopTone() {
    w.toneFrequency = 0;
    if (w.audio != 0) {
        SDL_PauseAudioDevice(w.audio, 1);
    }
}

bool SyncFiles() {
    return true; // the files are on the disk already
}

long Seconds() {
    return static_cast<long>(std::time(nullptr));
}

void EndProgram(int status) {
    SDL_Quit();
    std::fflush(stdout);
    std::exit(status);
}

} // namespace backend
