// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreen_test.h"

#include "platform/headless.h"
#include "platform/system.h"

#include "textscreens/instructions.h"
#include "textscreens/topten.h"

#include <cstdio>

namespace {

// Tests the instructions viewer with made-up texts. Each line carries its own number, so comparing
// PageShown with NamedPage tells which lines are on the screen. A test typically writes
// instrcr.dat, queues keys or taps and then runs DisplayInstructions; the input has to be queued
// first, since the run reads it. View bundles these steps for viewings by key, while shots and
// onRead let a test look at the moments when a key is read.
constexpr int LineLength = 64, PageLines = 19, NumLines = 152;

// Line n (from 1) of a text that names its lines: "LINE 007 " and then a letter repeated.
std::string NamedLine(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "LINE %03d ", n);
    return name + std::string(LineLength - 9, static_cast<char>('a' + n % 26));
}

std::string NamedText() {
    std::string text;
    for (int n = 1; n <= NumLines; ++n) {
        text += NamedLine(n);
    }
    return text;
}

// The 19 text rows of a page: rows 2 to 20, cells 9 to 72.
std::vector<std::string> PageShown(const Screen &screen) {
    std::vector<std::string> rows;
    for (int y = 2; y < 2 + PageLines; ++y) {
        rows.push_back(Cells(screen, y, 9, 72));
    }
    return rows;
}

std::vector<std::string> NamedPage(int firstLine) {
    std::vector<std::string> rows;
    for (int n = firstLine; n < firstLine + PageLines; ++n) {
        rows.push_back(NamedLine(n));
    }
    return rows;
}

const std::string BlankLine(LineLength, ' ');

} // namespace

class InstructionsTest : public TextScreenTest {
  protected:
    // Views the instructions with these keys and then Enter; the pages shown at the end.
    std::vector<std::string> View(const std::vector<int> &keys) {
        // A test may view several times; old shots would spoil the count below.
        shots.clear();
        Keys(keys + std::vector<int>{Enter});
        EXPECT_EQ(Run(DisplayInstructions), -1);
        // There is one shot for each code read, so a PgDn counts twice, and the added Enter makes
        // the one more.
        EXPECT_EQ(shots.size(), keys.size() + 1) << "every key is read up to Enter";
        return PageShown(CurrentScreen());
    }
};

// A tap or click pages on as PgDn, in the top quarter back as PgUp, and leaves the last page
// as Enter; a press that began before the screen, and other buttons, do nothing.
TEST_F(InstructionsTest, TapsPageOnBackAndLeaveTheLastPage) {
    WriteBytes("instrcr.dat", NamedText());
    const std::vector<Tap> toLastPage(7, LowTap);
    // Takes the list by value, so toLastPage keeps its seven taps for the other cases.
    const auto then = [](std::vector<Tap> taps, Tap tap) {
        taps.push_back(tap);
        return taps;
    };
    struct Case {
        const char *what;
        std::vector<Tap> taps;
        std::vector<int> keys; // after the taps: nothing when the taps leave the screen
        int firstLine;
    } cases[] = {
        {"three taps page on three times", {LowTap, LowTap, LowTap}, {Enter}, 58},
        {"a tap on the last page leaves it", then(toLastPage, LowTap), {}, 134},
        {"a tap in the top quarter pages back", {LowTap, LowTap, TopTap}, {Enter}, 20},
        {"on the first page it pages on", {TopTap}, {Enter}, 20},
        {"the last page's top quarter pages back", then(toLastPage, TopTap), {Enter}, 115},
        {"the right button does nothing", {{320, 300, 2}}, {Enter}, 1},
        {"a finger held a second pages once", {{320, 300, 1, 900}}, {Enter}, 20},
        {"a key still pages between taps", {LowTap}, {0, 81, Enter}, 39},
        {"the quarter's last row pages back", {LowTap, LowTap, {320, 119}}, {Enter}, 20},
        {"the row under the quarter pages on", {LowTap, LowTap, {320, 120}}, {Enter}, 58},
        {"the top left corner pages back", {LowTap, LowTap, {0, 0}}, {Enter}, 20},
        {"the bottom right corner pages on", {{639, 479}}, {Enter}, 20},
    };
    // The top quarter of 480 rows is 0 to 119, hence the taps at 119 and 120. Cases that stay on
    // the screen need the Enter in keys to end the run.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Taps(c.taps, c.keys);
        EXPECT_EQ(Run(DisplayInstructions), -1);
        EXPECT_EQ(PageShown(CurrentScreen()), NamedPage(c.firstLine));
    }

    {
        SCOPED_TRACE("a finger held on the last page: the screen is left once it is lifted");
        const Tap held{320, 300, 1, 900};
        // Worked out before the run moves the virtual clock: eight tap intervals, then the 900 ms
        // the finger stays down.
        const unsigned long lifted = headless::NowMs() + 8 * TapEveryMs + held.holdMs;
        Taps(then(toLastPage, held));
        EXPECT_EQ(Run(DisplayInstructions), -1);
        EXPECT_GE(headless::NowMs(), lifted) << "left with the button still down";
    }

    SCOPED_TRACE("a press before the screen, released on it");
    headless::QueueMouse(headless::NowMs(), 320, 300, 1);
    // Lets the press come due before the viewer starts. Its release arrives while page 1 waits and
    // must not page on; Enter then ends the viewing.
    delay(10);
    headless::QueueMouse(headless::NowMs() + 500, 320, 300, 0);
    headless::QueueKey(headless::NowMs() + 1000, Enter);
    EXPECT_EQ(Run(DisplayInstructions), -1);
    EXPECT_EQ(PageShown(CurrentScreen()), NamedPage(1));
}

// While a page waits, the words for a page used by touch say what a tap does there; once the
// screen is left they are gone.
TEST_F(InstructionsTest, EachPageSaysWhatATapDoesThere) {
    WriteBytes("instrcr.dat", NamedText());
    std::vector<std::string> hints;
    // Takes the hint at each key read, while the page is still waiting, because leaving the screen
    // empties it.
    onRead = [&](size_t) { hints.emplace_back(TapHint()); };
    Keys({0, 81, 0, 81, 0, 81, 0, 81, 0, 81, 0, 81, 0, 81, Enter});
    EXPECT_EQ(Run(DisplayInstructions), -1);
    const std::string first = "Tap: next page.";
    const std::string middle = "Tap: next page. Tap the top quarter: page back.";
    const std::string last = "Tap: close. Tap the top quarter: page back.";
    ASSERT_EQ(hints.size(), 15u);
    EXPECT_EQ(hints[0], first);
    // Even reads fetch the first code of a key with a page waiting; odd ones fetch the 81 that
    // completes PgDn. Page index 6 is therefore at read 12, and the last page at 14.
    for (size_t page = 1; page < 7; ++page) {
        EXPECT_EQ(hints[2 * page], middle) << "page " << page + 1;
    }
    EXPECT_EQ(hints[14], last);
    EXPECT_STREQ(TapHint(), "");
}

TEST_F(InstructionsTest, PageKeysMoveBetweenTheEightPages) {
    WriteBytes("instrcr.dat", NamedText());
    struct Case {
        const char *what;
        std::vector<int> keys;
        int firstLine;
    } cases[] = {
        {"Enter at once", {}, 1},
        {"PgDn seven times reaches the last page", PgDn * 7, 134},
        {"PgDn on the last page does nothing", PgDn * 9, 134},
        {"to the last page and back", PgDn * 7 + PgUp * 7, 1},
        {"PgUp on the first page does nothing", PgUp * 2 + PgDn, 20},
        {"the plain keys of the same codes page too", Typed("QQI"), 20},
        {"other keys are ignored", Typed("wi x") + std::vector<int>{0, 72, 0, 80}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(View(c.keys), NamedPage(c.firstLine));
    }
}

// Esc and q leave the viewer as Enter does, on any page.
TEST_F(InstructionsTest, EscAndQLeaveAsEnterDoes) {
    WriteBytes("instrcr.dat", NamedText());
    for (const int leave : {27, int{'q'}}) {
        SCOPED_TRACE(leave);
        shots.clear();
        // The second PgDn must stay unread: three shots are the two codes of the first PgDn and
        // the leaving key.
        Keys(PgDn + std::vector<int>{leave} + PgDn);
        EXPECT_EQ(Run(DisplayInstructions), -1);
        EXPECT_EQ(shots.size(), 3u) << "the viewer left at the key after PgDn";
        EXPECT_EQ(PageShown(CurrentScreen()), NamedPage(20));
    }
}

TEST_F(InstructionsTest, PageKeyAtTheFirstOrLastPageRedrawsNothing) {
    WriteBytes("instrcr.dat", NamedText());
    struct Case {
        const char *what;
        std::vector<int> keys;
        size_t markAtRead; // a mark is put on the page's first cell at this key read
        bool markStays;
    } cases[] = {
        {"PgUp on the first page", PgUp, 0, true},
        {"PgDn on the last page", PgDn * 8, 14, true},
        {"PgDn on the first page redraws", PgDn, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        onRead = [&](size_t read) {
            // Read 14 is the first code of the eighth PgDn, when seven have already brought up the
            // last page.
            if (read == c.markAtRead) {
                // Row 2, cell 9 is the first cell of the page's text. The mark goes onto the
                // screen behind the viewer's back, so any redraw of the page overwrites it.
                TextScreen()[TextColumns * 2 + 9].character = '#';
            }
        };
        View(c.keys);
        EXPECT_EQ(CurrentScreen()[TextColumns * 2 + 9].character == '#', c.markStays);
    }
}

TEST_F(InstructionsTest, FrameIsBlueAndThePromptBelowThePage) {
    WriteBytes("instrcr.dat", NamedText());
    View({});
    const Screen screen = CurrentScreen();
    EXPECT_EQ(Cells(screen, 22, 21, 59), "Press <PgDn>, <PgUp>, or <Cr> - to quit");
    for (int y = 0; y < TextRows; ++y) {
        for (int x = 0; x < TextColumns; ++x) {
            // The top and bottom bars run from cell 7 to 73, and the sides are two cells wide. The
            // outermost corners, at cells 6 and 74, are coloured by the sides, which cover all
            // rows.
            const bool rowOfFrame = (y == 0 || y == 24) && x >= 7 && x <= 73;
            const bool sideOfFrame = x == 6 || x == 7 || x == 73 || x == 74;
            const texel cell = screen[TextColumns * y + x];
            ASSERT_EQ(cell.attribute, rowOfFrame || sideOfFrame ? WhiteOnBlue : WhiteOnBlack)
                << "cell " << x << ", " << y;
            if (rowOfFrame || sideOfFrame) {
                ASSERT_EQ(cell.character, ' ') << "cell " << x << ", " << y;
            }
        }
    }
}

TEST_F(InstructionsTest, TextIsReadAsText) {
    std::string text = NamedText();
    text[5] = '/';                          // line 1
    text[63] = '/';                         // its last character
    text[LineLength + 20] = '\n';           // a control character would move out of the frame
    text[19 * LineLength + 10] = '\0';      // line 20, the first line of page 2, ends early
    text[139 * LineLength] = 26;            // the text ends at line 140
    // The insertions come after the overwrites, whose offsets count lines of 64, and the later
    // place comes first, so that neither insertion shifts an offset still to be used.
    text.insert(3 * LineLength + 20, "\r"); // carriage returns are dropped
    text.insert(2 * LineLength, "\r\r");
    WriteBytes("instrcr.dat", text);

    std::string line1 = NamedLine(1);
    // Both slashes are expected as blanks.
    line1[5] = line1[63] = ' ';
    const std::vector<std::string> first = View({});
    EXPECT_EQ(first[0], line1);
    std::string line2 = NamedLine(2);
    line2[20] = ' ';
    EXPECT_EQ(first[1], line2);
    EXPECT_EQ(first[2], NamedLine(3));
    EXPECT_EQ(first[3], NamedLine(4));

    // Page 2 is written over page 1: what line 1 showed after the zero byte stays.
    const std::vector<std::string> second = View(PgDn);
    EXPECT_EQ(second[0], NamedLine(20).substr(0, 10) + line1.substr(10));
    EXPECT_EQ(second[1], NamedLine(21));

    std::vector<std::string> last = NamedPage(134);
    std::fill(last.begin() + 6, last.end(), BlankLine);
    EXPECT_EQ(View(PgDn * 7), last) << "nothing after the byte 26 is shown";
}

TEST_F(InstructionsTest, ShortTextIsNeverReadBeyondItsEnd) {
    // 64 characters and 36 more: the text stops in the middle of its second row.
    const std::string hundred = NamedLine(1) + NamedLine(2).substr(0, 36);
    std::vector<std::string> firstPage(PageLines, BlankLine);
    firstPage[0] = NamedLine(1);
    firstPage[1] = NamedLine(2).substr(0, 36) + std::string(28, ' ');
    struct Case {
        const char *what;
        std::string text;
        std::vector<int> keys;
        std::vector<std::string> page;
    } cases[] = {
        {"100 characters, first page", hundred, {}, firstPage},
        {"100 characters, last page", hundred, PgDn * 7,
         std::vector<std::string>(PageLines, BlankLine)},
        {"empty file", "", PgDn, std::vector<std::string>(PageLines, BlankLine)},
    };
    // The last page would begin at character 133 * 64 = 8512, far beyond either text, so all its
    // rows must be blank.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("instrcr.dat", c.text);
        EXPECT_EQ(View(c.keys), c.page);
    }
}

TEST_F(InstructionsTest, EachViewingReadsTheFileAfreshFromPageOne) {
    WriteBytes("instrcr.dat", NamedText());
    EXPECT_EQ(View(PgDn * 3), NamedPage(58));
    std::string changed = NamedText();
    // Nine characters replace nine, so the lines after them keep their places.
    changed.replace(0, 9, "CHANGED! ");
    WriteBytes("instrcr.dat", changed);
    // The viewing before this one ended on page 4; this one must start at page 1 again and show
    // the new text.
    EXPECT_EQ(View({})[0], "CHANGED! " + NamedLine(1).substr(9));
}

TEST_F(InstructionsTest, MissingFileEndsTheProgramWithoutWaitingForAKey) {
    struct Case {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"no file", [] {}},
        {"a folder of that name", [] { std::filesystem::create_directory("instrcr.dat"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all also takes away a folder, so each case starts with nothing of that name.
        std::filesystem::remove_all("instrcr.dat");
        c.make();
        // Clears the screen, so that a message found below was written by this run.
        clrscr();
        Keys({});
        // No key is queued, so a viewer that waited for one could not end like this. The 1 stands
        // against the -1 expected where a viewing ends normally.
        EXPECT_EQ(Run(DisplayInstructions), 1);
        EXPECT_NE(Text(CurrentScreen()).find("ERROR:  Can not open input file"), std::string::npos);
    }
}
