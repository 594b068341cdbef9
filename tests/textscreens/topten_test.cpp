// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreen_test.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "textscreens/topten.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Runs ShowTopTen and DetermineIfInTopTen on table files made in the test's folder, then checks
// the screens, the bytes of the file and the names left in the folder. Bytes and Parse turn a
// Table into the file's form and back, so a test writes its table, scripts the input, runs a
// screen and compares the table read back. GamesWon, GameOptions and ThisSession are globals the
// screens depend on, so a test sets those it needs before Run.
struct Entry {
    std::string initials; // three characters
    int games;
    bool operator==(const Entry &) const = default;
};
using Table = std::vector<Entry>;

// Writes six bytes an entry: the initials, a zero byte, then the count with its low byte first, so
// 1000 (0x3E8) becomes E8 03 and a table of ten takes 60 bytes.
std::string Bytes(const Table &table) {
    std::string bytes;
    for (const Entry &entry : table) {
        bytes += entry.initials + '\0';
        bytes += static_cast<char>(entry.games & 0xFF);
        bytes += static_cast<char>((entry.games >> 8) & 0xFF);
    }
    return bytes;
}

Table Parse(const std::string &bytes) {
    Table table;
    // Stops after ten entries or at the first incomplete one, so bytes after the table are ignored
    // and a short file gives a shorter table.
    for (int i = 0; i < 10 && bytes.size() >= 6u * (i + 1); ++i) {
        const std::string entry = bytes.substr(6 * i, 6);
        EXPECT_EQ(entry[3], '\0') << "entry " << i << " lacks the zero byte after its initials";
        // Unsigned first: a plain char may be signed, and the byte 0x80 of a count of 128 would
        // then widen to -128 and fill the high byte with ones.
        const auto low = static_cast<unsigned char>(entry[4]),
                   high = static_cast<unsigned char>(entry[5]);
        table.push_back({entry.substr(0, 3), static_cast<int16_t>(low | high << 8)});
    }
    return table;
}

// Entries "AAA", "BBB", ... with these counts.
Table WithCounts(const std::vector<int> &counts) {
    Table table;
    for (size_t i = 0; i < counts.size(); ++i) {
        table.push_back({std::string(3, static_cast<char>('A' + i)), counts[i]});
    }
    return table;
}

const Table FreshTable(10, Entry{"   ", 0});

// Rows follow each other with no line end between them, so a search also finds a message that runs
// on into the next row.
std::string Stream(const Screen &screen) {
    std::string all;
    for (const texel &cell : screen) {
        all += static_cast<char>(cell.character);
    }
    return all;
}

bool IsBlank(const Screen &screen) {
    return Stream(screen) == std::string(TextColumns * TextRows, ' ');
}

// The order of a directory listing is unspecified, so a test that expects more than one name sorts
// them first.
std::vector<std::string> FolderContents() {
    std::vector<std::string> names;
    for (const auto &item : std::filesystem::directory_iterator(".")) {
        names.push_back(item.path().filename().string());
    }
    return names;
}

// Cells (38, 14) to (40, 14): the three initials between the arrows.
std::string ShownInitials(const Screen &screen) {
    return Cells(screen, 14, 38, 40);
}

// The first Enter closes the initials editor, the second the new table: five codes, hence five
// reads.
const std::vector<int> TypeABC = Typed("abc\r\r");

} // namespace

class TopTenTest : public TextScreenTest {};

TEST_F(TopTenTest, SessionGoesBeforeTheFirstSmallerEntryOrNowhere) {
    const Table ordered = WithCounts({9, 9, 7, 6, 5, 4, 3, 2, 1, 1});
    // The place is the index of the first entry strictly smaller than the wins. With counts 9, 9,
    // 7 a 9 goes to index 2, below its equals; a 1 finds nothing smaller in a table ending 1, 1
    // and stays out. In the unordered table 4 stops at the 2 at index 1, whatever follows it.
    struct Case {
        const char *what;
        Table table;
        int won;
        int place; // -1: does not qualify
    } cases[] = {
        {"no game won on a fresh table", FreshTable, 0, -1},
        {"one game won on a fresh table", FreshTable, 1, 0},
        {"equal to the tenth entry", ordered, 1, -1},
        {"one more than the tenth entry", ordered, 2, 8},
        {"equal to the best entries goes below them", ordered, 9, 2},
        {"more than the best", ordered, 10, 0},
        {"unordered table: before the first smaller entry",
         WithCounts({5, 2, 7, 9, 0, 8, 8, 8, 8, 8}), 4, 1},
        {"counts of both bytes", WithCounts({1000, 640, 300, 256, 200, 129, 127, 5, 1, 0}), 300, 3},
        {"128 wins", WithCounts({32767, 255, 128, 127, 9, 5, 4, 3, 2, 1}), 128, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("TopTenC.dat", Bytes(c.table));
        shots.clear();
        Keys(TypeABC);
        GamesWon = c.won;
        EXPECT_EQ(Run(DetermineIfInTopTen), -1);
        EXPECT_TRUE(IsBlank(CurrentScreen())) << "the screen is left cleared";
        if (c.place < 0) {
            EXPECT_EQ(ReadBytes("TopTenC.dat"), Bytes(c.table));
            EXPECT_TRUE(shots.empty()) << "no key is read when the session does not qualify";
            continue;
        }
        // The new entry pushes those below it down one and the tenth drops out, so the table stays
        // at ten.
        Table expected = c.table;
        expected.insert(expected.begin() + c.place, Entry{"ABC", c.won});
        expected.pop_back();
        EXPECT_EQ(Parse(ReadBytes("TopTenC.dat")), expected);
        EXPECT_EQ(shots.size(), TypeABC.size()) << "initials, then Enter on the new table";
    }
}

TEST_F(TopTenTest, InitialsEditorShowsWhatIsTypedAndStoresUpperCase) {
    // Typing past the third letter starts again at the first: ABCDE goes ABC, DBC, DEC. The screen
    // keeps the case as typed while the file gets capitals. In the arrow case the second codes 72
    // and 80 are also those of H and P, so taking them as letters would store HPK.
    struct Case {
        const char *what;
        std::vector<int> keys; // up to and including Enter
        std::string stored, shown;
    } cases[] = {
        {"three letters", Typed("aBc\r"), "ABC", "aBc"},
        {"five letters: the 4th and 5th replace the 1st and 2nd", Typed("ABCDE\r"), "DEC", "DEC"},
        {"two letters are completed with a blank", Typed("ab\r"), "AB ", "ab "},
        {"Enter at once gives three blanks", Typed("\r"), "   ", "   "},
        {"digits and punctuation are ignored", Typed("1a.,b-9\r"), "AB ", "ab "},
        {"a blank is an initial", Typed(" z\r"), " Z ", " z "},
        {"an arrow key types nothing", std::vector<int>{0, 72, 0, 80} + Typed("k\r"), "K  ", "k  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh table: the 3 wins of the case before would stay above an equal
        // 3, and entry 0 would be the old one.
        WriteBytes("TopTenC.dat", Bytes(FreshTable));
        shots.clear();
        Keys(c.keys + std::vector<int>{Enter});
        GamesWon = 3;
        ASSERT_EQ(Run(DetermineIfInTopTen), -1);
        EXPECT_EQ(Parse(ReadBytes("TopTenC.dat"))[0], (Entry{c.stored, 3}));
        // The last shot is the read on the new table, so the one before it shows the editor with
        // its letters complete.
        const Screen &editor = shots[shots.size() - 2]; // at the read of the editor's Enter
        EXPECT_EQ(ShownInitials(editor), c.shown);
        for (int x = 38; x <= 40; ++x) {
            EXPECT_EQ(editor[TextColumns * 14 + x].attribute, WhiteOnBlack);
        }
        EXPECT_EQ(Cells(shots.back(), 8, 36, 42), c.stored + "  3 ") << "the new table shows it";
    }
}

TEST_F(TopTenTest, ScreensShowTheirTextsFramesAndEntries) {
    // The 8 wins go in at index 2, between 9 and 7. Entry i is shown on row 8 + i, so JO is on row
    // 10, III moves down to row 17 and JJJ drops out.
    WriteBytes("TopTenC.dat", Bytes(WithCounts({12, 9, 7, 6, 5, 4, 3, 2, 1, 0})));
    Keys(Typed("Jo\r\r"));
    GamesWon = 8;
    // Read 2 finds both letters typed and read 3 is on the new table. The pictures must be asked
    // for before Run, during which they are taken.
    SavePictureAt(2, "topten_initials.png");
    SavePictureAt(3, "topten_table.png");
    ASSERT_EQ(Run(DetermineIfInTopTen), -1);
    ASSERT_EQ(shots.size(), 4u);

    struct Text {
        int row, column;
        std::string text;
    };
    // Refers to elements of shots, so no screen may run while these are in use: a new shot could
    // move them.
    struct Expected {
        const Screen &screen;
        int top, bottom; // frame rows
        std::vector<Text> texts;
    } screens[] = {
        {shots[2],
         6,
         16,
         {{8, 24, "         CONGRATULATIONS!"},
          {10, 24, "    YOU ARE ONE OF THE TOP TEN  "},
          {11, 24, "         ALL TIME WINNERS"},
          {12, 24, "Enter your initials and press <cr>"},
          {14, 34, ">>> Jo  <<<"}}},
        {shots[3],
         3,
         21,
         {{5, 24, "            TOP TEN"},
          {6, 24, "        ALL TIME WINNERS  "},
          {19, 32, "Press <cr> to quit"},
          {8, 36, "AAA  12 "},
          {9, 36, "BBB  9 "},
          {10, 36, "JO   8 "},
          {17, 36, "III  1 "}}},
    };
    for (const Expected &e : screens) {
        SCOPED_TRACE("frame rows " + std::to_string(e.top) + " to " + std::to_string(e.bottom));
        for (const Text &t : e.texts) {
            EXPECT_EQ(Cells(e.screen, t.row, t.column, t.column + t.text.size() - 1), t.text);
        }
        for (int y = 0; y < TextRows; ++y) {
            for (int x = 0; x < TextColumns; ++x) {
                const bool rowOfFrame = (y == e.top || y == e.bottom) && x >= 20 && x <= 60;
                // The sides are two columns wide and run through the top and bottom rows, so the
                // corners are red too and those rows are red from column 19 to 61. Every other
                // cell, texts included, must be white on black.
                const bool sideOfFrame =
                    y >= e.top && y <= e.bottom && (x == 19 || x == 20 || x == 60 || x == 61);
                const texel cell = e.screen[TextColumns * y + x];
                ASSERT_EQ(cell.attribute, rowOfFrame || sideOfFrame ? WhiteOnRed : WhiteOnBlack)
                    << "cell " << x << ", " << y;
            }
        }
    }
}

TEST_F(TopTenTest, BigWinnersShowsTheTableUntilEnterAndNeverWrites) {
    // A tail after the table, and an entry whose initials lack their zero byte.
    std::string file = Bytes(WithCounts({7, 6, 5, 4, 3, 2, 1, 0, 0, 0})) + "tail\r\n";
    // Index 3 is where the first entry's zero byte stood; the row must still show AAA, three
    // characters and no D.
    file[3] = 'D';
    WriteBytes("TopTenC.dat", file);
    Keys(std::vector<int>{'x', 0, 81, ' ', Enter});
    std::vector<std::string> hints;
    onRead = [&](size_t) { hints.emplace_back(TapHint()); };
    // Enough wins to lead this table, so an unchanged file shows that looking at it enters nobody.
    GamesWon = 99;
    EXPECT_EQ(Run(ShowTopTen), -1);
    EXPECT_EQ(shots.size(), 5u) << "every key but Enter is ignored";
    EXPECT_EQ(hints, std::vector<std::string>(5, "Tap: close.")) << "the words for a tap";
    EXPECT_STREQ(TapHint(), "") << "the words for a tap go with the screen";
    EXPECT_EQ(Cells(CurrentScreen(), 8, 36, 42), "AAA  7 ");
    EXPECT_EQ(Cells(CurrentScreen(), 9, 36, 42), "BBB  6 ");
    EXPECT_EQ(Cells(CurrentScreen(), 17, 36, 42), "JJJ  0 ");
    EXPECT_EQ(ReadBytes("TopTenC.dat"), file);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"TopTenC.dat"});
}

// Each level keeps its own table: BIG WINNERS shows the one of the level chosen and says
// whose it is; the session's wins enter the table of the session's level, whatever level is
// chosen for the next; the other table is never read for it nor written.
TEST_F(TopTenTest, EachLevelHasATableOfItsOwnAndItsScreenSaysWhose) {
    struct Case {
        Level Of;
        const char *File, *Other, *Says;
    };
    for (const Case c : {Case{Level::Standard, "TopTenC.dat", "TopTenX.dat", "STANDARD LEVEL"},
                         Case{Level::Expert, "TopTenX.dat", "TopTenC.dat", "EXPERT LEVEL"}}) {
        SCOPED_TRACE(c.File);
        WriteBytes(c.File, Bytes(WithCounts({40, 30, 20, 10, 9, 8, 7, 6, 5, 4})));
        // 25 wins would go first among these threes but third in the table above, below 40 and 30,
        // so index 2 checked later tells which table was used.
        const std::string other = Bytes(WithCounts({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
        WriteBytes(c.Other, other);
        const Level Next = c.Of == Level::Standard ? Level::Expert : Level::Standard;

        GameOptions.level = c.Of;
        shots.clear();
        Keys({Enter});
        EXPECT_EQ(Run(ShowTopTen), -1);
        EXPECT_EQ(Cells(CurrentScreen(), 8, 36, 43), "AAA  40 ");
        EXPECT_NE(Cells(CurrentScreen(), 7, 21, 59).find(c.Says), std::string::npos)
            << Cells(CurrentScreen(), 7, 21, 59);

        // The two levels now differ on purpose: the wins must follow ThisSession, while ShowTopTen
        // above went by GameOptions. Going by the wrong one would change the other file.
        ThisSession.level = c.Of;
        GameOptions.level = Next;
        GamesWon = 25;
        shots.clear();
        Keys(Typed("Jo\r\r"));
        EXPECT_EQ(Run(DetermineIfInTopTen), -1);
        EXPECT_EQ(Parse(ReadBytes(c.File))[2], (Entry{"JO ", 25}));
        EXPECT_EQ(ReadBytes(c.Other), other) << "the other level's table changed";
        ASSERT_FALSE(shots.empty());
        EXPECT_NE(Cells(shots.back(), 7, 21, 59).find(c.Says), std::string::npos)
            << "the new table does not say whose it is";
    }
    // Both are globals that outlive the test, and other tests rely on the default level, whose
    // file is TopTenC.dat.
    GameOptions = Options{};
    ThisSession = Session{};
}

TEST_F(TopTenTest, BigWinnersLeavesWithEscOrQAsWithEnter) {
    WriteBytes("TopTenC.dat", Bytes(WithCounts({7, 6, 5, 4, 3, 2, 1, 0, 0, 0})));
    for (const int leave : {27, int{'q'}}) {
        SCOPED_TRACE(leave);
        shots.clear();
        Keys(std::vector<int>{'x', leave, Enter});
        EXPECT_EQ(Run(ShowTopTen), -1);
        EXPECT_EQ(shots.size(), 2u) << "the table left at the second key";
    }
}

TEST_F(TopTenTest, RewriteKeepsTheBytesAfterTheTableAndTheFileMode) {
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    const std::string tail("\x01\x02 more \r\n\0\xff", 12);
    WriteBytes("TopTenC.dat", Bytes(FreshTable) + tail);
    chmod("TopTenC.dat", 0640);
    Keys(TypeABC);
    GamesWon = 2;
    ASSERT_EQ(Run(DetermineIfInTopTen), -1);
    const std::string after = ReadBytes("TopTenC.dat");
    // Ten entries of six bytes come before the tail. The size is asserted first, as substr(60)
    // throws on a shorter text.
    ASSERT_EQ(after.size(), 60 + tail.size());
    EXPECT_EQ(after.substr(60), tail);
    EXPECT_EQ(Parse(after)[0], (Entry{"ABC", 2}));
    struct stat status;
    ASSERT_EQ(stat("TopTenC.dat", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"TopTenC.dat"});
}

namespace {

// Files of the process may grow to this many bytes while it lives.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored before the limit drops, because by default it ends the process; a write
    // past the limit then fails with an error instead. Just the soft limit is lowered, so the
    // destructor may raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order, so that the limit is not low while the signal can end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, SIG_DFL);
    }

  private:
    rlimit saved;
};

} // namespace

TEST_F(TopTenTest, FailedRewriteLeavesTheOldFileAsItWas) {
    const std::string old = Bytes(WithCounts({5, 4, 3, 2, 1, 0, 0, 0, 0, 0})) + "tail";
    WriteBytes("TopTenC.dat", old);
    shots.clear();
    Keys(Typed("abc\r") + Typed("x"));
    GamesWon = 4;
    int status;
    {
        // The block lifts the limit before the checks; 10 bytes cannot hold the 64 of the table
        // and its tail.
        FileSizeLimit limit(10); // the new content cannot be written
        status = Run(DetermineIfInTopTen);
    }
    EXPECT_EQ(status, 1);
    EXPECT_NE(Stream(CurrentScreen()).find("ERROR: Can not close inoutput file"), std::string::npos)
        << Text(CurrentScreen());
    EXPECT_EQ(shots.size(), 5u) << "a key is awaited after the message";
    EXPECT_EQ(ReadBytes("TopTenC.dat"), old);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"TopTenC.dat"})
        << "the unfinished new file is removed";
}

// What an earlier run that died may have left behind never blocks the rewrite: its new file is
// removed, and names that only look like it are left as they are, as is a copy a person made.
TEST_F(TopTenTest, LeftoversOfAnEarlierRewriteAreNoObstacle) {
    WriteBytes("TopTenC.dat", Bytes(FreshTable));
    // A folder cannot be opened for writing as a file, so a rewrite that went through this name
    // would fail.
    std::filesystem::create_directory("TopTenC.tmp");
    WriteBytes(".cribbage-rewrite.TopTenC.dat.AAAAAA", "left");
    // The first name ends in five characters where the leftover above has six: it must stay, while
    // the other is gone from the final list.
    const std::vector<std::string> kept = {".cribbage-rewrite.TopTenC.dat.AAAAA",
                                           "TopTenC.dat.backup"};
    for (const std::string &name : kept) {
        WriteBytes(name, "kept");
    }
    Keys(TypeABC);
    GamesWon = 3;
    ASSERT_EQ(Run(DetermineIfInTopTen), -1);
    EXPECT_EQ(Parse(ReadBytes("TopTenC.dat"))[0], (Entry{"ABC", 3}));
    for (const std::string &name : kept) {
        EXPECT_EQ(ReadBytes(name), "kept") << name;
    }
    std::vector<std::string> names = FolderContents();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".cribbage-rewrite.TopTenC.dat.AAAAA", "TopTenC.dat",
                                               "TopTenC.dat.backup", "TopTenC.tmp"}));
}

TEST_F(TopTenTest, MissingUnreadableOrShortFileEndsTheProgramAfterAKey) {
    const std::string short59 = Bytes(FreshTable).substr(0, 59);
    struct Case {
        const char *what;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"no file", [] {}, "ERROR:  Can not open inout file"},
        {"a folder of that name", [] { std::filesystem::create_directory("TopTenC.dat"); },
         "ERROR:  Can not open inout file"},
        {"59 bytes", [&] { WriteBytes("TopTenC.dat", short59); },
         "ERROR:  TopTenC.dat is damaged (shorter than 60 bytes)"},
        {"empty", [] { WriteBytes("TopTenC.dat", ""); },
         "ERROR:  TopTenC.dat is damaged (shorter than 60 bytes)"},
    };
    const std::pair<const char *, void (*)()> screens[] = {{"BIG WINNERS", ShowTopTen},
                                                           {"exit", DetermineIfInTopTen}};
    for (const Case &c : cases) {
        for (const auto &[name, screen] : screens) {
            SCOPED_TRACE(std::string(c.what) + " at " + name);
            // remove_all also takes away the folder that one of the cases makes, and a missing
            // name is no error to it.
            std::filesystem::remove_all("TopTenC.dat");
            c.make();
            const std::string before = ReadBytes("TopTenC.dat");
            GamesWon = 5;
            clrscr();
            // With no key to read the console throws Starved, which Run does not catch; reaching
            // it shows that the program waits before it ends. The second run gets its key and
            // exits with 1.
            Keys({});
            EXPECT_THROW(Run(screen), headless::Starved) << "the message waits for a key";
            clrscr();
            Keys(Typed("x"));
            EXPECT_EQ(Run(screen), 1);
            EXPECT_NE(Stream(CurrentScreen()).find(c.message), std::string::npos);
            EXPECT_EQ(ReadBytes("TopTenC.dat"), before);
            EXPECT_LE(FolderContents().size(), 1u) << "nothing is written";
        }
    }
}

// A tap or click leaves the table as Enter does; one made in the initials editor (where a phone
// player taps for the keyboard) does not count on the table after it.
TEST_F(TopTenTest, TapLeavesTheTableButNotATapInTheEditor) {
    WriteBytes("TopTenC.dat", Bytes(WithCounts({7, 6, 5, 4, 3, 2, 1, 0, 0, 0})));
    Taps({LowTap});
    EXPECT_EQ(Run(ShowTopTen), -1);
    EXPECT_EQ(Cells(CurrentScreen(), 8, 36, 42), "AAA  7 ") << "left from the table";

    WriteBytes("TopTenC.dat", Bytes(FreshTable));
    shots.clear();
    Keys(Typed("ab\r") + std::vector<int>{Enter});
    // The hook runs before the key of that read is queued, so the tap arrives while the editor
    // waits for b. If it were kept for the table, it could close it before the last Enter was
    // read.
    onRead = [](size_t read) {
        if (read == 1) { // a tap as the page would pass it in, while the editor waits
            platform::MouseInput(320, 300, 1);
            platform::MouseInput(320, 300, 0);
        }
    };
    GamesWon = 3;
    ASSERT_EQ(Run(DetermineIfInTopTen), -1);
    onRead = nullptr;
    ASSERT_EQ(shots.size(), 4u) << "the table waited for its Enter";
    EXPECT_EQ(Cells(shots.back(), 8, 36, 42), "AB   3 ");
}
