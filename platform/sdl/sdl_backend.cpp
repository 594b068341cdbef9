// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The SDL backend: the picture in a window scaled by whole pixels, the mouse and keyboard of
// that window, the speaker as a square wave. Every wait sleeps until an event arrives or a
// frame is due, so an idle game costs no CPU.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/x11window.h"
#include "platform/system.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <atomic>
#include <cctype>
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

constexpr size_t KeyBufferSize = 15; // like the PC's, keys typed beyond it are dropped
constexpr int SampleRate = 44100;
constexpr Sint16 ToneAmplitude = 4000;

struct Window {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    bool software = false; // SDL's software renderer, drawing on the window's surface
    // Covering the display without a window manager, and where the window stood before.
    bool covering = false;
    SDL_Rect windowed{};
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
    Uint32 framePeriodMs = 16;
    Uint32 lastPresentMs = 0;
    std::deque<int> keys;
    // Letters typed from their key events, whose text input events (if any come) are dropped.
    std::deque<char> typedFromKeys;
    int buttons = 0;
    SDL_AudioDeviceID audio = 0;
    bool audioTried = false;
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

// Runs Open with stderr on /dev/null meanwhile: the libraries below SDL print there what is no
// news to the user (no sound device, no display where none is named).
template <typename Open> auto Quietly(Open open) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) {
        dup2(null, STDERR_FILENO);
    }
    const auto result = open();
    if (saved >= 0 && null >= 0) {
        dup2(saved, STDERR_FILENO);
    }
    for (const int fd : {saved, null}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    return result;
}

SDL_AudioDeviceID OpenAudioDeviceQuietly(const SDL_AudioSpec &want, SDL_AudioSpec &have) {
    return Quietly([&] {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
                   ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)
                   : SDL_AudioDeviceID{0};
    });
}

// One attempt per run: without a device the game plays silently, after one line saying so.
void OpenAudio() {
    if (w.audioTried) {
        return;
    }
    w.audioTried = true;
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = FillTone;
    SDL_AudioSpec have{};
    w.audio = OpenAudioDeviceQuietly(want, have);
    if (w.audio != 0 &&
        (have.format != AUDIO_S16SYS || have.channels != 1 || have.freq != SampleRate)) {
        SDL_CloseAudioDevice(w.audio);
        w.audio = 0;
    }
    if (w.audio == 0) {
        std::fputs("no sound device: playing without sound\n", stderr);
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

// Only the part of the picture that changed is composed and brought to the texture. The
// software renderer draws on the window's surface and brings only that part to the screen (a
// cursor blink is one cell); other renderers present the whole window.
void Present(const platform::PixelRect &part, Uint32 now) {
    platform::ComposePart(w.frame.data(), platform::TextCursorOn(now), part);
    const SDL_Rect changed{part.left, part.top, part.right - part.left + 1,
                           part.bottom - part.top + 1};
    SDL_UpdateTexture(w.texture, &changed, w.frame.data() + part.top * ScreenWidth + part.left,
                      ScreenWidth * 4);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    const letterbox::Viewport v = PictureIn(width, height);
    const bool whole = changed.w == ScreenWidth && changed.h == ScreenHeight;
    if (w.software && !whole) {
        const int scale = v.width / ScreenWidth;
        const SDL_Rect target{v.x + changed.x * scale, v.y + changed.y * scale, changed.w * scale,
                              changed.h * scale};
        SDL_RenderCopy(w.renderer, w.texture, &changed, &target);
        SDL_RenderFlush(w.renderer);
        SDL_UpdateWindowSurfaceRects(w.window, &target, 1);
    } else {
        const SDL_Rect target{v.x, v.y, v.width, v.height};
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
        SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
        SDL_RenderPresent(w.renderer);
    }
    platform::FramePresented(now);
    w.lastPresentMs = now;
}

// How long until the frame should be presented again: 0 now, or a wait in ms (a large value
// when nothing changes meanwhile). A frame is presented only when a pixel changed.
Uint32 PresentIfDue() {
    constexpr Uint32 Nothing = 1000;
    if (w.window == nullptr) {
        return Nothing;
    }
    const Uint32 now = SDL_GetTicks();
    const Uint32 untilBlink =
        static_cast<Uint32>(std::min<unsigned long>(platform::MsUntilBlink(now), Nothing));
    platform::PixelRect part{};
    if (!platform::FrameChange(now, part)) {
        return untilBlink;
    }
    const Uint32 since = now - w.lastPresentMs;
    if (since < w.framePeriodMs) {
        return w.framePeriodMs - since;
    }
    Present(part, now);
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

// A key press counts once, whether its letter comes as a key event, a text event or both (the
// text event, when there is one, comes after the key event).
constexpr size_t MostLettersAwaitingText = 16;

// F11 and Alt+Enter switch between the window and full screen; they type nothing.
bool IsFullScreenKey(const SDL_Keysym &key) {
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0);
}

// Without a window manager that makes windows full screen (a bare X session, a kiosk), the
// window covers its display itself, and goes back to where it was: a request to the manager
// would go unanswered while SDL took the window for the display's size.
void CoverDisplay() {
    if (w.covering) {
        SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
        SDL_SetWindowPosition(w.window, w.windowed.x, w.windowed.y);
        w.covering = false;
        return;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w.window)), &display) != 0) {
        return;
    }
    SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
    SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
    SDL_SetWindowPosition(w.window, display.x, display.y);
    SDL_SetWindowSize(w.window, display.w, display.h);
    w.covering = true;
}

void SwitchFullScreen() {
    if (w.covering || !x11window::ManagerFillsScreen(w.window)) {
        CoverDisplay();
    } else {
        const bool full = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    platform::FrameLost();
}

void TypeKeyDown(const SDL_KeyboardEvent &event) {
    const SDL_Keysym &key = event.keysym;
    if (IsFullScreenKey(key)) {
        if (event.repeat == 0) {
            SwitchFullScreen();
        }
        return;
    }
    if (const char letter = sdlkeys::LetterOrSpace(key.sym, key.mod); letter != 0) {
        TypeKey({1, {static_cast<unsigned char>(letter), 0}});
        w.typedFromKeys.push_back(letter);
        if (w.typedFromKeys.size() > MostLettersAwaitingText) {
            w.typedFromKeys.pop_front(); // no text events come for them
        }
        return;
    }
    TypeKey(sdlkeys::ForKey(key.sym));
}

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

void TypeText(char character) {
    // Letters typed before the one that matches got no text event of their own.
    auto typed = std::find_if(w.typedFromKeys.begin(), w.typedFromKeys.end(),
                              [character](char letter) { return SameLetter(letter, character); });
    if (typed != w.typedFromKeys.end()) {
        w.typedFromKeys.erase(w.typedFromKeys.begin(), typed + 1);
        return;
    }
    if (const int code = sdlkeys::ForText(character); code >= 0) {
        TypeKey({1, {code, 0}});
    }
}

void Handle(const SDL_Event &event) {
    switch (event.type) {
    case SDL_QUIT: // a signal: the program ends at once
        Quit(sys::CloseStatus());
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            sys::WindowClosed();
            Quit(sys::CloseStatus());
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReleaseButtons(); // their release may go to another window
        }
        platform::FrameLost(); // exposed, resized, restored ...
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
            TypeText(*c);
        }
        break;
    case SDL_KEYDOWN:
        TypeKeyDown(event.key);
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

// Mesa's renderers that draw with the processor, behind an accelerated renderer's name.
bool DrawsWithTheProcessor(SDL_Renderer *renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const GLubyte *(APIENTRY *)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte *name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string text = reinterpret_cast<const char *>(name);
    for (const char *mesa : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (text.find(mesa) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool HardwareRendererMade() {
    SDL_Window *window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          ScreenWidth, ScreenHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer *renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    const bool made = renderer != nullptr && !DrawsWithTheProcessor(renderer);
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    return made;
}

// How long the display has to answer: a display that accepts the connection and never answers
// (a server that hangs) would otherwise keep the game from ever saying anything.
constexpr int AnswerWithinSeconds = 5;

enum class Probe { NoAnswer, Accelerated, Software };

// What the display said, and the child that asked it, which keeps its connection until the game
// has one of its own: an X server with no other client resets when its last one leaves, and
// refuses the connections made while it resets.
struct DisplayProbe {
    Probe Result = Probe::Software;
    pid_t Child = -1;
    int Hold = -1; // closed to let the child go
};

// One byte from the child, or 0 when it ended without it.
char ReadFrom(int fd) {
    char byte = 0;
    ssize_t got;
    do {
        got = read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1 ? byte : 0;
}

void Reap(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

void LetGo(DisplayProbe &probe) {
    if (probe.Hold >= 0) {
        close(probe.Hold);
    }
    if (probe.Child > 0) {
        Reap(probe.Child);
    }
    probe = DisplayProbe{};
}

constexpr char Answered = 'A', HardwareRenderer = 'H', NoHardwareRenderer = 'S';

// In the child: whether the display answers, then whether it has an accelerated renderer, then
// holding the connection until the game lets go.
[[noreturn]] void AskTheDisplay(pid_t parent, int tell, int hold, bool tryRenderer) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(1); // the game ended before the line above
    }
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || write(tell, &Answered, 1) != 1) {
        _exit(1);
    }
    const char renderer =
        tryRenderer && HardwareRendererMade() ? HardwareRenderer : NoHardwareRenderer;
    if (write(tell, &renderer, 1) == 1) {
        ReadFrom(hold);
    }
    _exit(0);
}

// Whether the display answers, and (when asked) whether an accelerated renderer that draws with
// graphics hardware can be made, tried in a child process first: SDL waits for a display's
// answer without end, and under a memory limit Mesa's software GL crashes inside
// SDL_CreateRenderer instead of failing. One that draws with the processor all the same (Mesa's
// llvmpipe, as under Xvfb) presents every cursor blink as a whole window, where SDL's software
// renderer presents the cursor's cell. The child never outlives the game, however it ends.
DisplayProbe ProbeDisplay(bool tryRenderer) {
    int answered[2], hold[2];
    if (pipe2(answered, O_CLOEXEC) != 0) {
        return {};
    }
    if (pipe2(hold, O_CLOEXEC) != 0) {
        close(answered[0]);
        close(answered[1]);
        return {};
    }
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(answered[0]);
        close(hold[1]);
        AskTheDisplay(parent, answered[1], hold[0], tryRenderer);
    }
    close(answered[1]);
    close(hold[0]);
    if (child < 0) {
        close(answered[0]);
        close(hold[1]);
        return {};
    }
    DisplayProbe probe{Probe::Software, child, hold[1]};
    // Readable at the answer, or when the child ended without one.
    pollfd answer{answered[0], POLLIN, 0};
    int polled;
    do {
        polled = poll(&answer, 1, AnswerWithinSeconds * 1000);
    } while (polled < 0 && errno == EINTR);
    if (polled == 0) {
        kill(child, SIGKILL);
        probe.Result = Probe::NoAnswer;
    } else if (ReadFrom(answered[0]) == Answered && ReadFrom(answered[0]) == HardwareRenderer) {
        probe.Result = Probe::Accelerated;
    }
    close(answered[0]);
    return probe;
}

// Whether the user named something through an SDL hint or its environment variable.
bool Named(const char *hint) {
    const char *value = SDL_GetHint(hint);
    return value != nullptr && *value != '\0';
}

// SDL's video drivers that show nothing: taken only when the user names one (SDL_VIDEODRIVER).
bool ShowsNothing(const char *driver) {
    for (const char *unseen : {"offscreen", "dummy", "evdev"}) {
        if (driver != nullptr && std::strcmp(driver, unseen) == 0) {
            return true;
        }
    }
    return false;
}

// A renderer the user names (SDL_RENDER_DRIVER) is SDL's to choose; otherwise the accelerated
// one where it works and draws with the graphics hardware, or else the software one.
enum class RendererChoice { Named, Accelerated, Software };

// The display the environment names, for a message.
std::string DisplayName() {
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *name = std::getenv(variable);
        if (name != nullptr && *name != '\0') {
            return name;
        }
    }
    return "";
}

SDL_Renderer *CreateRenderer(RendererChoice choice) {
    SDL_Renderer *renderer = nullptr;
    if (choice != RendererChoice::Software) {
        renderer = SDL_CreateRenderer(
            w.window, -1, choice == RendererChoice::Named ? 0 : SDL_RENDERER_ACCELERATED);
    }
    if (renderer == nullptr) {
        // The window's surface is then the display's own, not a texture of another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    w.software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                 std::strcmp(info.name, "software") == 0;
    return renderer;
}

bool CreateWindow(std::string &why) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Closing the window is handled as it comes, not as a quit that follows it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const bool named = Named(SDL_HINT_RENDER_DRIVER);
    DisplayProbe probe = ProbeDisplay(!named); // before this process opens the display
    if (probe.Result == Probe::NoAnswer) {
        LetGo(probe);
        why = "the display " + DisplayName() + " does not answer (waited " +
              std::to_string(AnswerWithinSeconds) + " seconds)";
        return false;
    }
    const RendererChoice renderer = named ? RendererChoice::Named
                                    : probe.Result == Probe::Accelerated
                                        ? RendererChoice::Accelerated
                                        : RendererChoice::Software;
    // Where no display is named, what the video drivers print is only that they found none.
    const auto initVideo = [] { return SDL_InitSubSystem(SDL_INIT_VIDEO); };
    const int initialised = DisplayName().empty() ? Quietly(initVideo) : initVideo();
    LetGo(probe);
    if (initialised != 0) {
        why = SDL_GetError();
        return false;
    }
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!Named(SDL_HINT_VIDEODRIVER) && ShowsNothing(driver)) {
        why = std::string("no display found (SDL's \"") + driver +
              "\" video driver would show nothing)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
        w.renderer = CreateRenderer(renderer);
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
    SDL_SetWindowMinimumSize(w.window, ScreenWidth, ScreenHeight); // a whole scale of 1 at least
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
    platform::FrameLost();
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

int ReadKey(bool orPress) {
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
        if (orPress && platform::MousePressWaiting()) {
            return PressedNotKey;
        }
        SleepFor(untilFrame);
    }
}

bool KeyWaiting() {
    if (w.window == nullptr) {
        return false;
    }
    PumpEvents();
    return !w.keys.empty();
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

void RefreshFiles() {
    // the files on the disk are the only ones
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
