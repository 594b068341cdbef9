/*
 * Gives each test a private folder with the data files, runs the game in it and checks the top-ten
 * file afterwards. A RunFolder makes its temporary folder the process's current one, so the game's
 * relative file names land there, and its destructor undoes that. A test reads the table's bytes
 * before and after a run and passes both to TopTenProblem, which rebuilds the expected table from
 * the old one. ResetProgramState clears the game's globals between runs started with RunProgram.
 */
#include "run_folder.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "textscreens/topten.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace support {

fs::path BuildRunDir() {
    const char *dir = std::getenv("CRIBBAGE_RUN_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path("run");
}

// Creates the folder when it is missing, so callers can write into the result at once; one that
// already exists is left as it is.
fs::path ArtifactsDir() {
    const char *dir = std::getenv("CRIBBAGE_ARTIFACTS");
    fs::path path = dir != nullptr ? fs::path(dir) : fs::temp_directory_path();
    fs::create_directories(path);
    return path;
}

// The old current folder is recorded before anything changes, as the destructor has to return to
// it.
RunFolder::RunFolder() : Previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "cribbage-rel-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
    // pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    Path_ = pattern;
    for (const char *name : DataFiles) {
        // The copies come before the change of folder because BuildRunDir may be the relative path
        // "run", which would otherwise be looked up inside the new folder.
        fs::copy_file(BuildRunDir() / name, Path_ / name);
    }
    fs::current_path(Path_);
}

RunFolder::~RunFolder() {
    // The process steps out of the folder before deleting it, so that it is not left with a
    // current folder that no longer exists.
    fs::current_path(Previous_);
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor: an exception leaving it would end the program.
    fs::remove_all(Path_, ignored);
}

std::vector<unsigned char> ReadBytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened throws, while an empty one gives an empty vector, so callers
    // can tell the two apart.
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path &file, const std::vector<unsigned char> &bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state through the write, so this one check
    // covers it too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

namespace {

// The table as entries: the initials' four bytes and the count.
struct Entry {
    std::string Initials;
    int GamesWon;
    bool operator==(const Entry &) const = default;
};

// Decodes up to ten records of six bytes from the front of the file. A shorter input gives only
// its whole records: 20 bytes give three entries, and the last two bytes are ignored.
std::vector<Entry> Entries(const std::vector<unsigned char> &bytes) {
    std::vector<Entry> entries;
    for (size_t i = 0; i < 10 && 6 * i + 6 <= bytes.size(); i++) {
        const unsigned char *e = bytes.data() + 6 * i;
        // The count is little-endian and signed: bytes 2C 01 give 44 + 256 = 300, and FF FF give
        // -1. Building the string from a range keeps zero bytes, so Initials is four characters
        // long whatever they hold.
        entries.push_back({std::string(e, e + 4), static_cast<int16_t>(e[4] | e[5] << 8)});
    }
    return entries;
}

} // namespace

std::string TopTenProblem(const std::vector<unsigned char> &before,
                          const std::vector<unsigned char> &after, int Won,
                          const char *Initials) {
    // The name is relative, so the check looks in the current folder and has to run while the
    // RunFolder is alive.
    if (fs::exists("TopTenC.tmp")) {
        return "the top-ten rewrite left TopTenC.tmp behind";
    }
    const std::vector<Entry> old = Entries(before);
    // The first entry with strictly fewer games marks the place, so a session ranks below those it
    // ties with. With counts 9, 7, 7, 3 and Won 7, i is 3. If no entry is lower, i equals the
    // table's size.
    const int i = static_cast<int>(
        std::find_if(old.begin(), old.end(), [Won](const Entry &e) { return e.GamesWon < Won; }) -
        old.begin());
    // With a short table or no lower entry nothing may be inserted, and the file has to match byte
    // for byte.
    if (old.size() < 10 || i == 10) {
        return after == before ? "" : "TopTenC.dat changed though the session did not enter it";
    }
    // Ten old entries mean at least 60 bytes, and equal sizes are tested first, so stepping 60
    // bytes into both is valid. It also means the new file yields ten entries below.
    if (after.size() != before.size() ||
        !std::equal(before.begin() + 60, before.end(), after.begin() + 60)) {
        return "the rewrite of TopTenC.dat lost what follows the table";
    }
    const std::vector<Entry> now = Entries(after);
    std::vector<Entry> expected(old.begin(), old.begin() + i);
    // The new entry is taken from the file itself, so the comparison with expected tests the other
    // nine; its count and initials are tested separately.
    expected.push_back(now[i]);
    // Stopping at the ninth old entry drops the tenth, which the insertion pushes out. For i = 3
    // the table is 3 + 1 + 6 = 10 entries.
    expected.insert(expected.end(), old.begin() + i, old.begin() + 9);
    const std::string &initials = now[i].Initials;
    // The fourth byte has to be the terminating zero. Given initials match only if they are
    // exactly three characters long, since compare sets the three stored ones against the whole
    // argument; otherwise capitals and spaces pass.
    const bool goodInitials =
        initials[3] == '\0' &&
        (Initials != nullptr
             ? initials.compare(0, 3, Initials) == 0
             : std::all_of(initials.begin(), initials.begin() + 3,
                           [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; }));
    if (now != expected || now[i].GamesWon != Won || !goodInitials) {
        return "TopTenC.dat does not hold the old table with the session's " + std::to_string(Won) +
               " inserted at place " + std::to_string(i + 1);
    }
    return "";
}

namespace {

template <typename T, size_t N> void Zero(T (&array)[N]) {
    std::memset(array, 0, sizeof array);
}

void ZeroGameState() {
    for (int *array : {PlayerCards, HouseCards, TPlayerCards, THouseCards}) {
        std::memset(array, 0, 7 * sizeof(int));
    }
    Zero(CribCards);
    Zero(UsedCardArray);
    Zero(CountArray);
    for (int *value :
         {&NumPlayerCards,  &NumHouseCards, &NumCribCards, &TNumPlayerCards, &TNumHouseCards,
          &StarterCard,     &NumUsedCards,  &PTotScore,    &HTotScore,       &POldTotScore,
          &HOldTotScore,    &P1GameHole,    &P2GameHole,   &H1GameHole,      &H2GameHole,
          &PlayerDeals,     &HouseDeals,    &PlayerWins,   &HouseWins,       &GamesWon,
          &InGame,          &NewSession,    &Tone,         &ScreenColor,     &CountTot,
          &NumCountEntries, &Num31Cnts,     &PlayerGo,     &HouseGo}) {
        *value = 0;
    }
    for (int *array : {PFifteenArray, HFifteenArray, CFifteenArray}) {
        std::memset(array, 0, 21 * sizeof(int));
    }
    for (int *array : {PPairArray, HPairArray, CPairArray}) {
        std::memset(array, 0, 13 * sizeof(int));
    }
    for (int *array :
         {PStraightArray, PFlushArray, HStraightArray, HFlushArray, CStraightArray, CFlushArray}) {
        std::memset(array, 0, 6 * sizeof(int));
    }
    for (int *value : {&PNum15Entries, &PNum15, &PNumPairs, &PStraightLen, &PFlushLen, &PNOBS,
                       &HNum15Entries, &HNum15, &HNumPairs, &HStraightLen, &HFlushLen, &HNOBS,
                       &CNum15Entries, &CNum15, &CNumPairs, &CStraightLen, &CFlushLen, &CNOBS}) {
        *value = 0;
    }
    Zero(TopTen);
}

} // namespace

// The picture pointers and the open file are released here because ZeroGameState does not touch
// them.
void ResetProgramState() {
    for (unsigned char **picture :
         {&BackCardBuf, &MenuBuf, &ShowBuf, &TPIconBuf, &CribBoardBuf, &TempBuf}) {
        std::free(*picture);
        *picture = nullptr;
    }
    if (infid != nullptr) {
        std::fclose(infid);
        infid = nullptr;
    }
    ZeroGameState();
}

ProgramEnd RunProgram() {
    try {
        InitializeDriver();
        InitGlobalVbles();
        DealCards();
        closegraph();
        BookKeeping();
        clrscr();
        sys::exit(0);
    } catch (const sys::ProgramExit &end) {
        return {ProgramEnd::Exited, end.status, headless::NowMs()};
    } catch (const headless::Starved &starved) {
        // The time is the one recorded in the exception, whereas a normal exit reads the headless
        // clock in its handler.
        return {ProgramEnd::Starved, -1, starved.atMs};
    }
}

} // namespace support
