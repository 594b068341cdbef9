// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/cycle.h"
#include "core/options.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Turns the command line into an optional level and hands it to RunProgram. A lone --help or
// --version is answered on stdout with exit status 0. An argument that cannot be used ends in
// Refuse, so RunProgram starts only when every argument was understood. Without a level the
// optional stays empty, which keeps "none asked" apart from "standard asked".
const char *const Help =
    "usage: cribbage [--level standard|expert] | --help | --version\n"
    "Two-hand cribbage against the computer, played with the mouse or the keyboard in a\n"
    "window. It reads the picture file CRDDKCRI.dat, the instructions instrcr.dat, the\n"
    "settings OptionsC.dat, the top-ten tables TopTenC.dat (the standard level) and\n"
    "TopTenX.dat (the expert level) and the player's statistics StatsC.dat from the current\n"
    "folder, and rewrites the tables, the settings and the statistics. In the window, F11\n"
    "or Alt+Enter switches to full screen and back.\n"
    "\n"
    "  --level standard|expert  the HOUSE's level for this run, over the one the settings\n"
    "                           file keeps (the menu's LVL row changes that one)\n"
    "\n"
    "Keys at the table: L lay away cards, P play a card, R rearrange cards, G go, S show,\n"
    "M menu; 1 to 6 your cards from the left (once a key is used, a digit above each card\n"
    "names its key; a key refused says why on the message line). H a hint: in the lay-away\n"
    "the best cards to lay away, with the average net of that choice and of the next; in\n"
    "the play the card the expert would play in your seat, or GO, or PLAY A CARD; after the\n"
    "show what your lay-away gave up against the best. In the menu: N new game,\n"
    "I instructions, B big winners, S sound on/off, E exit game, L the level (from the next\n"
    "new game), T statistics, or the arrow keys and Enter; M or Esc closes it. Any key\n"
    "closes the show table.\n";

// Must not return: ReadCommandLine goes on after its calls as if Value were set and Named filled
// in.
[[noreturn]] void Refuse(const char *What, const char *Argument) {
    std::fprintf(stderr, "cribbage: %s \"%s\" (try --help)\n", What, Argument);
    std::exit(2);
}

// The command line is read before anything else: a level, or a question that is answered at
// once.
std::optional<Level> ReadCommandLine(int argc, char **argv) {
    // A question counts only as the sole argument; "--help --level expert" reaches the loop and is
    // refused there.
    if (argc == 2 &&
        (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        std::fputs(argv[1][2] == 'h' ? Help : "cribbage " CRIBBAGE_VERSION "\n", stdout);
        std::exit(0);
    }
    std::optional<Level> Asked;
    for (int i = 1; i < argc; ++i) {
        const char *Value = nullptr;
        // The test of i + 1 keeps the ++i below inside the arguments. Once Asked is set neither
        // form matches, so a second level is refused instead of replacing the first.
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc && !Asked) {
            Value = argv[++i];
        } else if (std::strncmp(argv[i], "--level=", 8) == 0 && !Asked) {
            // Skips the 8 characters of "--level=", so "--level=expert" leaves "expert".
            Value = argv[i] + 8;
        } else {
            Refuse(std::strcmp(argv[i], "--level") == 0 ? "no level after" : "unknown argument",
                   argv[i]);
        }
        Level Named;
        if (!LevelNamed(Value, &Named)) {
            Refuse("unknown level (the levels are standard and expert)", Value);
        }
        Asked = Named;
    }
    return Asked;
}

} // namespace

int main(int argc, char **argv) {
    RunProgram(ReadCommandLine(argc, argv));
}
