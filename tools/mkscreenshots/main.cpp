// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// mkscreenshots: starts the game on the headless screen with the files a new player has and
// writes what the table shows as PNG pictures, the screenshots of the web page's install
// dialog: the title page and the first hand dealt.
//
//   mkscreenshots TITLE_PNG HAND_PNG DATA_FILE...
//
// The data files are copied into a folder of its own, where the game runs and which is
// removed at the end, so that the ones named stay as they are.
#include "core/cycle.h"
#include "core/gamestate.h"
#include "platform/headless.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Ends the run once the pictures are written.
struct Done {};

// The waits of the game looked for: the title page, the menu it opens, the lay-away of the first
// hand (which starts once the six cards are dealt).
enum class Step { Title, Menu, Hand };
constexpr int DealtCards = 6; // each hand of the two-hand game

struct Shots {
    const char *Title, *Hand;
    Step Next = Step::Title;
    bool Written = false;
};

void AtWait(Shots &Shots) {
    if (!headless::AtMouseRead()) {
        return;
    }
    switch (Shots.Next) {
    case Step::Title:
        Shots.Written = headless::SavePng(Shots.Title);
        headless::QueueKeys(headless::NowMs(), " ");
        Shots.Next = Step::Menu;
        return;
    case Step::Menu:
        headless::QueueKeys(headless::NowMs(), "n");
        Shots.Next = Step::Hand;
        return;
    case Step::Hand:
        if (NumPlayerCards < DealtCards) {
            return;
        }
        Shots.Written = Shots.Written && headless::SavePng(Shots.Hand);
        throw Done{};
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: mkscreenshots TITLE_PNG HAND_PNG DATA_FILE...\n");
        return 2;
    }
    const std::string Title = fs::absolute(argv[1]).string(), Hand = fs::absolute(argv[2]).string();
    Shots Shots{Title.c_str(), Hand.c_str()};
    std::string Folder = (fs::temp_directory_path() / "mkscreenshots-XXXXXX").string();
    if (mkdtemp(Folder.data()) == nullptr) {
        std::perror("mkscreenshots: a folder to play in");
        return 1;
    }
    std::error_code Failed;
    for (int i = 3; i < argc && !Failed; i++) {
        fs::copy_file(argv[i], fs::path(Folder) / fs::path(argv[i]).filename(), Failed);
    }
    int Status = 1;
    if (Failed || chdir(Folder.c_str()) != 0) {
        std::fprintf(stderr, "mkscreenshots: cannot lay out the data files in %s\n",
                     Folder.c_str());
    } else {
        headless::Reset();
        headless::SetPollCallback([&Shots] { AtWait(Shots); });
        try {
            RunProgram(std::nullopt);
        } catch (const Done &) {
            Status = Shots.Written ? 0 : 1;
        } catch (const sys::ProgramExit &End) {
            std::fprintf(stderr, "mkscreenshots: the game ended (status %d)\n", End.status);
        } catch (const headless::Starved &) {
            std::fprintf(stderr, "mkscreenshots: the game waited where no wait was looked for\n");
        }
        if (Status != 0 && !Shots.Written) {
            std::fprintf(stderr, "mkscreenshots: cannot write %s or %s\n", Shots.Title, Shots.Hand);
        }
    }
    fs::remove_all(Folder, Failed);
    return Status;
}
