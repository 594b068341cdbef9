#include "coretest.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/mouse.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace coretest {

void StartBareTable() {
    headless::Reset();
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    InitGlobalVbles();
    cleardevice();
    DisplayInfoBox();
}

std::string RunDir() {
    const char *dir = std::getenv("CRIBBAGE_RUN_DIR");
    return dir != nullptr ? dir : "run";
}

std::string ArtifactsDir() {
    const char *dir = std::getenv("CRIBBAGE_ARTIFACTS");
    const std::string path = dir != nullptr ? dir : "artifacts";
    std::filesystem::create_directories(path);
    return path;
}

void StartTable() {
    StartBareTable();
    if (infid != nullptr) {
        std::fclose(infid); // left by an earlier test
    }
    for (unsigned char **picture : {&BackCardBuf, &MenuBuf, &ShowBuf, &TempBuf}) {
        std::free(*picture);
        *picture = nullptr;
    }
    infid = std::fopen((RunDir() + "/CRDDKCRI.dat").c_str(), "rb");
    ASSERT_NE(infid, nullptr) << "no picture file in " << RunDir();
    GetBackCard();
    GetMenu();
    GetShowTable();
    DisplayCribbageScreen();
    SetupMouse();
    ShowCursor();
    InGame = 1;
    NewSession = 0;
}

void ClickNow(int x, int y, int buttons) {
    headless::QueueMouse(headless::NowMs(), x, y, buttons);
    headless::QueueMouse(headless::NowMs() + 1, x, y, 0);
}

Point ButtonPoint(int Button) {
    struct Area {
        const int &XB, &XE, &YB, &YE;
    };
    const Area areas[] = {
        {XLayB, XLayE, YLayB, YLayE},
        {XPlayCardB, XPlayCardE, YPlayCardB, YPlayCardE},
        {XRearrangeB, XRearrangeE, YRearrangeB, YRearrangeE},
        {XGoB, XGoE, YGoB, YGoE},
        {XShowB, XShowE, YShowB, YShowE},
        {XMenuB, XMenuE, YMenuB, YMenuE},
    };
    const Area &a = areas[Button];
    return {(a.XB + a.XE) / 2, (a.YB + a.YE) / 2};
}

bool TextShown(int x, int y, const std::string &text, int color) {
    const int width = 8 * static_cast<int>(text.size());
    // Draw the text on a blank copy of its box to learn its glyph pixels, then put the box back.
    std::vector<unsigned char> saved(imagesize(x, y, x + width - 1, y + 7));
    getimage(x, y, x + width - 1, y + 7, saved.data());
    std::vector<bool> shown, glyph;
    for (int dy = 0; dy < 8; dy++) {
        for (int dx = 0; dx < width; dx++) {
            shown.push_back(getpixel(x + dx, y + dy) == color);
            putpixel(x + dx, y + dy, 0);
        }
    }
    const int previousColor = getcolor();
    setcolor(15);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(x, y, text.c_str());
    setcolor(previousColor);
    for (int dy = 0; dy < 8; dy++) {
        for (int dx = 0; dx < width; dx++) {
            glyph.push_back(getpixel(x + dx, y + dy) == 15);
        }
    }
    putimage(x, y, saved.data(), COPY_PUT);
    return shown == glyph;
}

std::vector<unsigned char> Screen() {
    std::vector<unsigned char> pixels;
    pixels.reserve(640 * 480);
    for (int y = 0; y < 480; y++) {
        for (int x = 0; x < 640; x++) {
            pixels.push_back(static_cast<unsigned char>(getpixel(x, y)));
        }
    }
    return pixels;
}

bool AlreadyShown(const std::function<void()> &draw) {
    const std::vector<unsigned char> before = Screen();
    draw();
    return Screen() == before;
}

std::vector<Tone> TonesSince(unsigned long startMs) {
    std::vector<Tone> tones;
    for (const headless::ToneRecord &t : headless::Tones()) {
        if (t.startMs >= startMs) {
            tones.push_back({t.frequency, t.startMs - startMs, t.durationMs});
        }
    }
    return tones;
}

} // namespace coretest
