#include "core/cycle.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/system.h"

#include <cstdio>
#include <cstring>

namespace {

const char *const Help =
    "usage: cribbage [--help | --version]\n"
    "Two-hand cribbage against the computer, played with the mouse or the keyboard in a\n"
    "window. It reads the picture file CRDDKCRI.dat, the instructions instrcr.dat and the\n"
    "top-ten table TopTenC.dat from the current folder, and rewrites the table. In the\n"
    "window, F11 or Alt+Enter switches to full screen and back.\n"
    "\n"
    "Keys at the table: L lay away cards, P play a card, R rearrange cards, G go, S show,\n"
    "M menu; 1 to 6 your cards from the left (once a key is used, a digit above each card\n"
    "names its key; a key refused says why on the message line). H a hint: in the lay-away\n"
    "the best cards to lay away, with the average net of that choice and of the next; in\n"
    "the play the card the expert would play in your seat, or GO, or PLAY A CARD; after the\n"
    "show what your lay-away gave up against the best. In the menu: N new game,\n"
    "I instructions, B big winners, S sound on/off, E exit game, or the arrow keys and\n"
    "Enter; M or Esc closes it. Any key closes the show table.\n";

// The command line is read before anything else: the game itself takes no arguments.
void ReadCommandLine(int argc, char **argv) {
    if (argc < 2) {
        return;
    }
    const bool help = std::strcmp(argv[1], "--help") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if (argc == 2 && (help || version)) {
        std::fputs(help ? Help : "cribbage " CRIBBAGE_VERSION "\n", stdout);
        std::exit(0);
    }
    std::fprintf(stderr, "cribbage: unknown argument \"%s\" (try --help)\n",
                 help || version ? argv[2] : argv[1]);
    std::exit(2);
}

} // namespace

int main(int argc, char **argv) {
    ReadCommandLine(argc, argv);
    InitializeDriver();
    InitGlobalVbles();
    DealCards();
    closegraph();
    BookKeeping();
    clrscr();
    sys::exit(0);
}
