#include "program.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/tally.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "textscreens/topten.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace support {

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
    ThisGame = {};
}

} // namespace

void ReleaseProgramResources() {
    for (unsigned char **picture :
         {&BackCardBuf, &MenuBuf, &ShowBuf, &TPIconBuf, &CribBoardBuf, &TempBuf}) {
        std::free(*picture);
        *picture = nullptr;
    }
    if (infid != nullptr) {
        CloseDataFile(infid);
        infid = nullptr;
    }
}

void ResetProgramState() {
    ReleaseProgramResources();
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
