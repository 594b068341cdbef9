// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreen_test.h"

#include "platform/headless.h"
#include "platform/system.h"

#include <fstream>
#include <iterator>
#include <sstream>

// Feeds a screen its input and records what it shows. Keys only stores a script, which the poll
// callback set in SetUp hands out one code a read, whereas Taps queues its events at once with
// times of their own. Both come before Run, which turns the program's exit into a status.
std::vector<int> Typed(const std::string &text) {
    return std::vector<int>(text.begin(), text.end());
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> operator*(const std::vector<int> &keys, int times) {
    std::vector<int> all;
    for (int n = 0; n < times; ++n) {
        all = all + keys;
    }
    return all;
}

std::string Cells(const Screen &screen, int y, int x0, int x1) {
    std::string text;
    for (int x = x0; x <= x1; ++x) {
        text += static_cast<char>(screen[TextColumns * y + x].character);
    }
    return text;
}

std::string Text(const Screen &screen) {
    std::string text;
    for (int y = 0; y < TextRows; ++y) {
        text += Cells(screen, y, 0, TextColumns - 1) + "\n";
    }
    return text;
}

Screen CurrentScreen() {
    return Screen(TextScreen(), TextScreen() + TextColumns * TextRows);
}

void WriteBytes(const std::string &name, const std::string &bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string &name) {
    // A folder of that name gives an empty text too, so a caller cannot tell an absent file from
    // an empty one.
    if (!std::filesystem::is_regular_file(name)) {
        return "";
    }
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void TextScreenTest::SetUp() {
    folder = std::make_unique<support::TempFolder>();
    headless::Reset();
    headless::SetPollCallback([this] {
        // The copy comes first, so the picture and onRead can use the number of this read,
        // shots.size() - 1. The key is queued last, so the copy shows the screen before it.
        // Numbers run on over several runs unless a test clears shots.
        shots.push_back(CurrentScreen());
        if (auto picture = pictures.find(shots.size() - 1); picture != pictures.end()) {
            SavePicture(picture->second);
        }
        if (onRead) {
            onRead(shots.size() - 1);
        }
        if (next < script.size()) {
            headless::QueueKey(headless::NowMs(), script[next++]);
        }
    });
}

void TextScreenTest::TearDown() {
    // The callback holds this, so it must go before the fixture does.
    headless::SetPollCallback(nullptr);
    if (folder) { // full permissions back first, for a test that took them away
        std::error_code ignored;
        std::filesystem::permissions(folder->Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        folder.reset();
    }
}

void TextScreenTest::Keys(std::vector<int> codes) {
    script = std::move(codes);
    next = 0;
}

void TextScreenTest::Taps(const std::vector<Tap> &taps, const std::vector<int> &keysAfter) {
    unsigned long at = headless::NowMs();
    for (const Tap &tap : taps) {
        at += TapEveryMs;
        // From a clock at 0 the first tap is down at 1000 and up at 1050 and the second down at
        // 2000; a key after these two follows at 3000.
        headless::QueueMouse(at, tap.x, tap.y, tap.buttons);
        headless::QueueMouse(at + tap.holdMs, tap.x, tap.y, 0);
    }
    for (const int code : keysAfter) {
        at += TapEveryMs;
        headless::QueueKey(at, code);
    }
}

int TextScreenTest::Run(const std::function<void()> &screen) {
    // Any other exception, such as the one for a read without a key, passes through to the test.
    try {
        screen();
    } catch (const sys::ProgramExit &end) {
        return end.status;
    }
    return -1;
}

void TextScreenTest::SavePicture(const std::string &name) {
    EXPECT_TRUE(headless::SavePng((support::ArtifactsDir() / name).string()));
}

void TextScreenTest::SavePictureAt(size_t read, const std::string &name) {
    pictures[read] = name;
}
