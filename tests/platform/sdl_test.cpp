// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The SDL backend itself, on SDL's dummy and offscreen video drivers and its dummy audio driver,
// and its pure helpers.
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/letterbox.h"
#include "platform/speaker.h"
#include "platform/system.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Cursor and function keys give two codes, a 0 and then a scan code, as getch does on a DOS
// console. Letters, the space and Shift give an empty list; printable characters go through
// ForText instead.
TEST(SdlKeys, KeysWithoutTextGiveTheConsoleCodes) {
    struct Case {
        SDL_Keycode key;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {SDLK_RETURN, {13}},      {SDLK_KP_ENTER, {13}},  {SDLK_BACKSPACE, {8}},
        {SDLK_ESCAPE, {27}},      {SDLK_TAB, {9}},        {SDLK_PAGEUP, {0, 73}},
        {SDLK_PAGEDOWN, {0, 81}}, {SDLK_UP, {0, 72}},     {SDLK_DOWN, {0, 80}},
        {SDLK_LEFT, {0, 75}},     {SDLK_RIGHT, {0, 77}},  {SDLK_HOME, {0, 71}},
        {SDLK_END, {0, 79}},      {SDLK_INSERT, {0, 82}}, {SDLK_DELETE, {0, 83}},
        {SDLK_F1, {0, 59}},       {SDLK_F10, {0, 68}},    {SDLK_a, {}},
        {SDLK_LSHIFT, {}},        {SDLK_SPACE, {}},
    };
    for (const Case &c : cases) {
        const sdlkeys::ConsoleCodes got = sdlkeys::ForKey(c.key);
        EXPECT_EQ(std::vector<int>(got.codes, got.codes + got.count), c.codes)
            << SDL_GetKeyName(c.key);
    }
    EXPECT_EQ(sdlkeys::ForText('a'), 'a');
    EXPECT_EQ(sdlkeys::ForText(' '), ' ');
    EXPECT_EQ(sdlkeys::ForText('~'), '~');
    // Codes outside printable ASCII are refused with -1, from 0x7F just past the ~.
    EXPECT_EQ(sdlkeys::ForText('\x7F'), -1);
    EXPECT_EQ(sdlkeys::ForText('\xC3'), -1); // the first byte of a UTF-8 letter
}

// The factor is the largest whole number that fits both ways. 1920 x 1080 allows 3 across but 2
// down, so the picture is 1280 x 960 and the rest is halved: (1920 - 1280) / 2 = 320 and (1080 -
// 960) / 2 = 60. An odd remainder is rounded down, so 641 gives x 0.
TEST(SdlLetterbox, PictureKeepsItsShapeAndStaysCentred) {
    struct Case {
        int width, height;
        letterbox::Viewport expected;
    };
    const Case cases[] = {
        {1280, 960, {0, 0, 1280, 960}},   {1920, 1080, {320, 60, 1280, 960}},
        {800, 1000, {80, 260, 640, 480}}, {641, 480, {0, 0, 640, 480}},
        {900, 600, {130, 60, 640, 480}},  {2000, 1500, {40, 30, 1920, 1440}},
    };
    for (const Case &c : cases) {
        const letterbox::Viewport v = letterbox::Fit(c.width, c.height, 640, 480);
        EXPECT_EQ(v.x, c.expected.x) << c.width << " x " << c.height;
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.width, c.expected.width);
        EXPECT_EQ(v.height, c.expected.height);
    }
    // Never an uneven factor: every picture pixel is a square of whole window pixels.
    for (int width = 640; width <= 2600; width += 7) {
        for (int height = 480; height <= 2000; height += 11) {
            const letterbox::Viewport v = letterbox::Fit(width, height, 640, 480);
            ASSERT_EQ(v.width % 640, 0) << width << " x " << height;
            ASSERT_EQ(v.width / 640, v.height / 480) << width << " x " << height;
            ASSERT_LE(v.width, width);
            ASSERT_LE(v.height, height);
            // One step more in the factor would overrun the window in at least one direction.
            ASSERT_TRUE(v.width + 640 > width || v.height + 480 > height) << "the largest";
        }
    }
    EXPECT_EQ(letterbox::WholeScale(1920, 1040, 640, 480), 2);
    EXPECT_EQ(letterbox::WholeScale(2560, 1400, 640, 480), 2);
    EXPECT_EQ(letterbox::WholeScale(3840, 2100, 640, 480), 4);
    // A window smaller than the picture still gets factor 1, since 0 would leave a picture of no
    // size.
    EXPECT_EQ(letterbox::WholeScale(600, 400, 640, 480), 1);
}

TEST(SdlLetterbox, WindowPositionsMapBackToPicturePixels) {
    // In a 1920 x 1080 window the picture stands at x 240 .. 1679.
    EXPECT_EQ(letterbox::ToPicture(240, 240, 1440, 640), 0);
    EXPECT_EQ(letterbox::ToPicture(100, 240, 1440, 640), 0); // on the bar: clamped
    EXPECT_EQ(letterbox::ToPicture(1679, 240, 1440, 640), 639);
    EXPECT_EQ(letterbox::ToPicture(1800, 240, 1440, 640), 639);
    EXPECT_EQ(letterbox::ToPicture(1079, 0, 1080, 480), 479);
    for (const int size : {640, 1280, 1920, 1088}) {
        for (int pixel = 0; pixel < 640; ++pixel) {
            // The size need not be a whole multiple: at 1088 a picture pixel is 1.7 window pixels
            // wide. If both directions dropped the fraction, pixel 1 would go to 1 and come back
            // as 0, so FromPicture has to choose a position that maps back.
            const int window = letterbox::FromPicture(pixel, 7, size, 640);
            ASSERT_EQ(letterbox::ToPicture(window, 7, size, 640), pixel) << size;
        }
    }
}

// With the dummy drivers SDL opens an invisible window; events are pushed into its queue.
class DummySdl : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads these variables when its video and audio start, so they are set before
        // initgraph.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        ASSERT_EQ(graphresult(), grOk);
        // initgraph does not hand out its window, so it is looked up by ID. SDL does not use 0 as
        // a window ID, and the upper bound ends the search if no window opened.
        for (Uint32 id = 1; id < 16 && window == nullptr; ++id) {
            window = SDL_GetWindowFromID(id);
        }
        ASSERT_NE(window, nullptr);
        SDL_GetWindowSize(window, &width, &height);
    }

    // A mouse button event at the window position of a picture pixel.
    void PushButton(Uint32 type, int x, int y) {
        const letterbox::Viewport v = letterbox::Fit(width, height, 640, 480);
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = letterbox::FromPicture(x, v.x, v.width, 640);
        event.button.y = letterbox::FromPicture(y, v.y, v.height, 480);
        SDL_PushEvent(&event);
    }

    SDL_Window *window = nullptr;
    int width = 0, height = 0;
};

// Goes through a whole session in one window: drawing, waiting, sound, text mode, back to graphics
// and closing. Cell 0 changes from t to a, which shows that text after closegraph starts again at
// the first cell.
TEST_F(DummySdl, DrawsWaitsSoundsAndSwitchesModes) {
    char title[64];
    std::snprintf(title, sizeof title, "%s", SDL_GetWindowTitle(window));
    EXPECT_STREQ(title, "Cribbage");
    EXPECT_EQ(width % 640, 0);
    EXPECT_EQ(width / 640, height / 480);

    setbkcolor(3);
    setcolor(7);
    rectangle(0, 0, 639, 479);
    setfillstyle(SOLID_FILL, 14);
    floodfill(5, 5, 7);
    const Uint32 before = SDL_GetTicks();
    delay(120);
    EXPECT_GE(SDL_GetTicks() - before, 120u);
    sound(440);
    delay(30);
    nosound();
    restorecrtmode();
    textmode(C80);
    cprintf("text in the window");
    EXPECT_EQ(TextScreen()[0].character, 't');
    delay(30);
    setgraphmode(getgraphmode());
    // This pixel was filled with 14 before the switch to text mode, so 0 shows that setgraphmode
    // cleared the screen.
    EXPECT_EQ(getpixel(5, 5), 0);
    closegraph();
    cprintf("after closegraph");
    EXPECT_EQ(TextScreen()[0].character, 'a'); // the window shows the text cells
    delay(10);
}

TEST_F(DummySdl, ClickBetweenReadsIsLatchedAtItsPressPlace) {
    MouseRegisters regs{3, 0, 0, 0};
    // The read after this wait takes up the state before the click, so the next one reports the
    // pushed events alone.
    delay(20);
    MouseDriver(&regs);
    PushButton(SDL_MOUSEBUTTONDOWN, 200, 150);
    PushButton(SDL_MOUSEBUTTONUP, 300, 250);
    delay(50);
    // The driver puts its answer into the same structure, so the request is filled in again.
    regs = {3, 0, 0, 0};
    MouseDriver(&regs);
    EXPECT_EQ(regs.bx, 1);
    EXPECT_EQ(regs.cx, 200);
    EXPECT_EQ(regs.dx, 150);
    regs = {3, 0, 0, 0};
    MouseDriver(&regs);
    EXPECT_EQ(regs.bx, 0);
    EXPECT_EQ(regs.cx, 300);
    EXPECT_EQ(regs.dx, 250);
}

TEST_F(DummySdl, ClicksInAResizedWindowMapBackToThePicture) {
    struct Case {
        int width, height, x, y;
    };
    const Case cases[] = {
        {1000, 600, 320, 240}, {1000, 600, 0, 479}, {700, 900, 639, 0}, {1283, 961, 17, 400}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SDL_SetWindowSize(window, c.width, c.height);
        // Refreshes the fields that PushButton computes with. At 1000 x 600 the picture starts at
        // 180, 60, so pixel 320, 240 is pushed as window position 500, 300.
        SDL_GetWindowSize(window, &width, &height);
        ASSERT_EQ(width, c.width);
        PushButton(SDL_MOUSEBUTTONDOWN, c.x, c.y);
        PushButton(SDL_MOUSEBUTTONUP, c.x, c.y);
        delay(20);
        MouseRegisters regs{3, 0, 0, 0};
        MouseDriver(&regs);
        EXPECT_EQ(regs.bx, 1);
        EXPECT_EQ(regs.cx, c.x);
        EXPECT_EQ(regs.dx, c.y);
    }
    // A press on the bar beside the picture lands on the nearest edge, inside the driver's range.
    MouseRegisters range{7, 0, 10, 630};
    MouseDriver(&range);
    SDL_SetWindowSize(window, 1000, 600);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    // Left of the picture, x is first held to 0 and then raised to 10 by the range set above,
    // while y becomes 300 - 60 = 240.
    event.button.x = 20; // the picture starts at x 180
    event.button.y = 300;
    SDL_PushEvent(&event);
    delay(20);
    MouseRegisters regs{3, 0, 0, 0};
    MouseDriver(&regs);
    EXPECT_EQ(regs.bx, 1);
    EXPECT_EQ(regs.cx, 10);
    EXPECT_EQ(regs.dx, 240);
}

TEST_F(DummySdl, KeysReachGetchAsConsoleCodes) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_PAGEDOWN;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "x");
    SDL_PushEvent(&text);
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    // One Page Down takes two calls of getch, 0 and then 81. Key and text events come out in the
    // order they were pushed, so x stands between the two keys.
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 81);
    EXPECT_EQ(getch(), 'x');
    EXPECT_EQ(getch(), 13);
}

// A letter or the space counts once, whether it comes as a key event, a text event or both.
TEST_F(DummySdl, EachKeyPressTypesItsLetterOnce) {
    auto pushKey = [](SDL_Keycode sym, Uint16 mod) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        key.key.keysym.mod = mod;
        SDL_PushEvent(&key);
    };
    auto pushText = [](const char *text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
        SDL_PushEvent(&event);
    };
    pushKey(SDLK_a, KMOD_NONE); // a key event alone, as when no text input reaches the window
    pushKey(SDLK_b, KMOD_NONE);
    pushText("b");
    pushKey(SDLK_c, KMOD_LSHIFT);
    pushText("C");
    // No text event follows, so the capital has to come from the key and the Caps Lock modifier.
    pushKey(SDLK_d, KMOD_CAPS);
    pushKey(SDLK_SPACE, KMOD_NONE);
    pushText(" ");
    pushText("!"); // text without a letter's key event
    // A letter with Ctrl adds nothing to the typed string.
    pushKey(SDLK_e, KMOD_LCTRL);
    pushKey(SDLK_RETURN, KMOD_NONE);
    std::string typed;
    // Enter was pushed last; its code 13 ends the loop and is not added.
    for (int code; (code = getch()) != 13;) {
        typed += static_cast<char>(code);
    }
    EXPECT_EQ(typed, "abCD !");
}

// F11 and Alt+Enter switch between the window and full screen, and type nothing; a held key
// switches once.
TEST_F(DummySdl, F11AndAltEnterSwitchFullScreen) {
    auto push = [](SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        key.key.keysym.mod = mod;
        key.key.repeat = repeat;
        SDL_PushEvent(&key);
    };
    // In SDL 2 the value for desktop full screen contains the SDL_WINDOW_FULLSCREEN bit, so this
    // holds for either kind of full screen.
    auto full = [this] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; };
    ASSERT_FALSE(full());
    push(SDLK_F11, KMOD_NONE);
    delay(20);
    EXPECT_TRUE(full());
    push(SDLK_RETURN, KMOD_LALT);
    // The repeat of a held key: if it counted, the window would be in full screen again at the
    // next check.
    push(SDLK_RETURN, KMOD_LALT, 1);
    delay(20);
    EXPECT_FALSE(full());
    push(SDLK_KP_ENTER, KMOD_RALT);
    delay(20);
    EXPECT_TRUE(full());
    push(SDLK_F11, KMOD_NONE);
    delay(20);
    EXPECT_FALSE(full());
    // The switching keys must leave nothing in the key queue, so getch returns this Enter first
    // and kbhit then finds none.
    push(SDLK_RETURN, KMOD_NONE);
    EXPECT_EQ(getch(), 13) << "only the plain Enter is a key";
    EXPECT_EQ(kbhit(), 0);
}

TEST_F(DummySdl, ClosingTheWindowEndsWithStatusZero) {
    // This style runs the test again in a fresh process instead of continuing in a bare fork,
    // which matters because SDL may have threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The quit event is handled while delay runs and ends the process with 0. Status 5 would mean
    // that delay returned as if nothing had happened.
    EXPECT_EXIT(
        {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            delay(100);
            std::exit(5); // not reached
        },
        ::testing::ExitedWithCode(0), "");
}

// SDL's disk audio driver writes what the speaker plays into a file of 16-bit samples.
TEST(SdlSpeaker, SoundIsASquareWaveAtItsFrequency) {
    const std::string file = ::testing::TempDir() + "platform_speaker.raw";
    // Samples left by an earlier run must not be taken for new ones.
    std::remove(file.c_str());
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    sound(10); // silence
    delay(100);
    sound(441);
    delay(300);
    nosound();
    delay(50);
    SDL_Quit(); // the samples reach the file

    std::vector<Sint16> samples;
    if (FILE *in = std::fopen(file.c_str(), "rb")) {
        Sint16 sample;
        while (std::fread(&sample, sizeof sample, 1, in) == 1) {
            samples.push_back(sample);
        }
        std::fclose(in);
    }
    std::remove(file.c_str());
    // Has to come before the peak is read: max_element on an empty range returns end, which must
    // not be dereferenced.
    ASSERT_GT(samples.size(), 4410u) << "no samples from the disk audio driver";
    const Sint16 high = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(high, 1000);
    std::vector<size_t> risingEdges;
    for (size_t i = 1; i < samples.size(); ++i) {
        ASSERT_TRUE(samples[i] == 0 || samples[i] == high || samples[i] == -high)
            << "not a square wave at sample " << i;
        // A step straight from below to above zero marks a new period. A rise out of silence
        // starts at 0 and is not counted.
        if (samples[i - 1] < 0 && samples[i] > 0) {
            risingEdges.push_back(i);
        }
    }
    ASSERT_GE(risingEdges.size(), 20u); // 300 ms at 441 Hz are 132 periods
    // The distance between the first and last edge is divided by the number of gaps, one fewer
    // than the edges. At 441 Hz a period should be 44100 / 441 = 100 samples.
    const double period = static_cast<double>(risingEdges.back() - risingEdges.front()) /
                          static_cast<double>(risingEdges.size() - 1);
    EXPECT_NEAR(period, 44100.0 / 441, 1.0);
    EXPECT_LT(risingEdges.size(), 200u); // and it stopped
}

// Without a sound device the game says so once and plays silently: the device is tried once per
// run, and what the sound libraries print about it does not reach the terminal.
TEST(SdlSpeaker, WithoutADeviceOneLineAndSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string file = ::testing::TempDir() + "platform_no_sound.txt";
    // The child points descriptor 2 at a file, so what C libraries print is caught along with the
    // program's own message. _Exit skips the normal shutdown, hence the fflush before it; status 3
    // reports a graphics error.
    EXPECT_EXIT(
        {
            std::FILE *err = std::fopen(file.c_str(), "w");
            dup2(fileno(err), STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "alsa", 1);
            setenv("AUDIODEV", "no-such-sound-device", 1);
            int driver = DETECT;
            int mode = 0;
            initgraph(&driver, &mode, "");
            for (int tone = 0; tone < 5; ++tone) {
                sound(2200);
                delay(10);
                nosound();
            }
            std::fflush(stderr);
            std::_Exit(graphresult() == grOk ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
    std::string printed;
    if (std::FILE *in = std::fopen(file.c_str(), "r")) {
        // An int keeps EOF apart from the byte 0xFF.
        for (int c; (c = std::fgetc(in)) != EOF;) {
            printed += static_cast<char>(c);
        }
        std::fclose(in);
    }
    std::remove(file.c_str());
    // The whole output is compared, so a second message from the five tones or a line from a sound
    // library fails the test.
    EXPECT_EQ(printed, "no sound device: playing without sound\n");
}

// With an unknown video driver no window opens, and cprintf writes to standard output, where the
// test can capture it.
TEST(NoDisplay, InitgraphFailsAndTheConsoleUsesTheTerminal) {
    setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    const int result = graphresult();
    ASSERT_NE(result, grOk);
    const std::string message = grapherrormsg(result);
    EXPECT_NE(message.find("Cannot open the graphics screen: "), std::string::npos);
    // Longer than the prefix alone, so a reason has to follow the colon.
    EXPECT_GT(message.size(), std::string("Cannot open the graphics screen: ").size());

    ::testing::internal::CaptureStdout();
    cprintf("Graphics error: %s\n", message.c_str());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Graphics error: " + message + "\n");
    // With stdin on /dev/null there is nothing to read, so getch must return at once with the code
    // of Enter, and a caller waiting for a key can go on.
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
    EXPECT_EQ(getch(), 13); // no terminal to wait on
}

// What initgraph makes of SDL's drivers that show no window: "refused" with the graphics
// message, or the name of the renderer it draws with. In a child process, each start its own.
std::string GraphicsStartWith(const char *VideoDriver, const char *RenderDriver) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        VideoDriver ? setenv("SDL_VIDEODRIVER", VideoDriver, 1) : unsetenv("SDL_VIDEODRIVER");
        RenderDriver ? setenv("SDL_RENDER_DRIVER", RenderDriver, 1) : unsetenv("SDL_RENDER_DRIVER");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        const int result = graphresult();
        std::string made = "refused: " + std::string(grapherrormsg(result));
        SDL_Window *window = SDL_GetWindowFromID(1);
        SDL_RendererInfo info{};
        if (result == grOk) {
            made = window != nullptr && SDL_GetRendererInfo(SDL_GetRenderer(window), &info) == 0
                       ? info.name
                       : "no renderer";
        }
        const bool sent =
            write(channel[1], made.data(), made.size()) == static_cast<ssize_t>(made.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string made;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        made.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? made : "the child failed";
}

// Without a display SDL falls back to a driver that shows nothing: the game refuses it unless
// the user named it. The renderer is the accelerated one where it draws with graphics
// hardware, else SDL's software one (Mesa's llvmpipe behind "opengl" draws with the processor),
// or the one the user names.
TEST(NoDisplay, DriversThatShowNothingAndTheRendererChosen) {
    const struct {
        const char *What, *VideoDriver, *RenderDriver, *Made;
    } Cases[] = {
        {"nothing named", nullptr, nullptr,
         "refused: Cannot open the graphics screen: no display found (SDL's \"offscreen\" video "
         "driver would show nothing)"},
        {"offscreen named", "offscreen", nullptr, "software"},
        {"offscreen and opengl named", "offscreen", "opengl", "opengl"},
        {"dummy named, which has no accelerated renderer", "dummy", nullptr, "software"},
    };
    for (const auto &c : Cases) {
        EXPECT_EQ(GraphicsStartWith(c.VideoDriver, c.RenderDriver), c.Made) << c.What;
    }
}

} // namespace
