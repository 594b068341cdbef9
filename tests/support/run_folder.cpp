#include "run_folder.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "textscreens/topten.h"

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

fs::path ArtifactsDir() {
    const char *dir = std::getenv("CRIBBAGE_ARTIFACTS");
    fs::path path = dir != nullptr ? fs::path(dir) : fs::temp_directory_path();
    fs::create_directories(path);
    return path;
}

RunFolder::RunFolder() : Previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "cribbage-rel-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    Path_ = pattern;
    for (const char *name : DataFiles) {
        fs::copy_file(BuildRunDir() / name, Path_ / name);
    }
    fs::current_path(Path_);
}

RunFolder::~RunFolder() {
    fs::current_path(Previous_);
    std::error_code ignored;
    fs::remove_all(Path_, ignored);
}

std::vector<unsigned char> ReadBytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path &file, const std::vector<unsigned char> &bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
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
        return {ProgramEnd::Starved, -1, starved.atMs};
    }
}

} // namespace support
