// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/cycle.h"

#include <cstdlib>
#include <initializer_list>

#include "core/deal.h"
#include "core/gamestate.h"
#include "core/menu.h"
#include "core/score.h"
#include "core/show.h"
#include "core/tally.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/discard.h"
#include "house/houseplay.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "player/layaway.h"
#include "player/mouse.h"
#include "player/playerplay.h"
#include "player/rearrange.h"
#include "player/turn.h"

// Drives the program as nested loops: sessions until the program exits, games until a new session
// is chosen, hands until a game is over. The steps report back through shared state rather than
// return values: NewSession set to 1 asks to abandon the session, and the scores and GameWon tell
// that a game has ended. PlayHand tests these after the steps that can change them and turns them
// into a HandEnd for PlaySession. Start-up opens the graphics and the picture file before the
// first session, and fatal errors leave through Halt.
text_info ti; // the text mode found at start

namespace {

void SeedFromClock() {
    sys::srand(static_cast<unsigned>(sys::time(nullptr)));
}

// Only the counts are zeroed; the arrays beside them keep their old entries, which a count of 0
// makes void.
void ClearShowDetailCounts() {
    HNum15 = HNum15Entries = HNumPairs = HStraightLen = HFlushLen = HNOBS = 0;
    CNum15 = CNum15Entries = CNumPairs = CStraightLen = CFlushLen = CNOBS = 0;
    PNum15 = PNum15Entries = PNumPairs = PStraightLen = PFlushLen = PNOBS = 0;
}

// Leaves the file open in infid, where BookKeeping later closes it. The graphics are closed before
// the message so that it appears on the text screen.
void OpenPictureFile() {
    infid = OpenDataFile("CRDDKCRI.dat");
    if (infid == nullptr) {
        closegraph();
        cprintf("ERROR:  Can not open input file");
        Halt(true);
    }
}

enum class HandEnd { NextHand, GameOver, NewSessionChosen };

// NewSession is tested before GameWon, so choosing a new game wins over a finished one. The tally
// starts only after the lay-aways, when the kept cards and the crib are settled.
HandEnd PlayHand() {
    ResetCountTot();
    ResetHandVbles();
    InitCardPosn();
    DealInitialCards();
    LayAwayCards();
    if (NewSession == 1) {
        return HandEnd::NewSessionChosen;
    }
    TallyHandStart();
    ShowStarterCard();
    if (GameWon()) {
        return HandEnd::GameOver;
    }
    PlayCards();
    if (NewSession == 1) {
        return HandEnd::NewSessionChosen;
    }
    if (GameWon()) {
        return HandEnd::GameOver;
    }
    ShowHand();
    if (NewSession == 1) {
        return HandEnd::NewSessionChosen;
    }
    if (GameWon()) {
        return HandEnd::GameOver;
    }
    ClearCards();
    if (PTotScore >= 121 || HTotScore >= 121) {
        return HandEnd::GameOver;
    }
    return HandEnd::NextHand;
}

// The games of one session, until NEW GAME is chosen.
void PlaySession() {
    for (;;) {
        ResetCribBoard();
        ResetScoreTot();
        ResetGameVbles();
        TallyGameStart();
        HandEnd End;
        do {
            End = PlayHand();
            // A hand broken off by a new session is not closed in the tally; a hand that ends the
            // game is.
            if (End != HandEnd::NewSessionChosen) {
                TallyHandEnd();
            }
        } while (End == HandEnd::NextHand);
        if (End == HandEnd::NewSessionChosen) {
            return;
        }
        // PlayHand returns straight after a GameWon test, before its own ClearCards, so the cards
        // of a won game are still on the table here.
        if (GameWon()) {
            ClearCards();
        }
    }
}

} // namespace

void RunProgram(std::optional<Level> AskedLevel) {
    InitializeDriver();
    InitGlobalVbles();
    GameOptions = ReadOptionsFile();
    // The asked level must be set after the file is read, since reading replaces the whole of
    // GameOptions.
    if (AskedLevel) {
        GameOptions.level = *AskedLevel;
    }
    DealCards();
    closegraph();
    BookKeeping();
    clrscr();
    sys::exit(0);
}

void InitializeDriver() {
    gettextinfo(&ti);
    int GraphDriver = DETECT, GraphMode;
    initgraph(&GraphDriver, &GraphMode, "");
    int ErrorCode = graphresult();
    if (ErrorCode != grOk) {
        cprintf("Graphics error: %s\n", grapherrormsg(ErrorCode));
        cprintf("Press any key to halt:");
        Halt(true);
    }
    sys::SetCloseHandler(WindowClosedInSession);
    sys::SetAtStakeTest(WinsAtStake);
}

void InitGlobalVbles() {
    SetTableOrigin();
    PlayerDeals = 1;
    HouseDeals = 0;
    Tone = 2200;
    ScreenColor = 3;
    GamesWon = 0;
    SetLayoutValues();
    ClearShowDetailCounts();
    InitCardPosn();
    ResetTableAids();
}

void DealCards() {
    OpenPictureFile();
    GetBackCard();
    GetMenu();
    GetShowTable();
    SeedFromClock();
    NewSession = 0;
    InGame = 0;
    DisplayTP();
    for (;;) {
        ResetScreenNewSession();
        ResetSessionVbles();
        PlaySession();
    }
}

// The session takes its level from the options as they stand now. NewSession has to go back to 0,
// or PlayHand would give up the first hand right after the lay-aways.
void ResetSessionVbles() {
    ThisSession = Session{GameOptions.level};
    NewSession = 0;
    InGame = 1;
    GamesWon = 0;
}

void ResetGameVbles() {
    HTotScore = PTotScore = HOldTotScore = POldTotScore = PlayerWins = HouseWins = 0;
    P1GameHole = P2GameHole = H1GameHole = H2GameHole = 1;
    SeedFromClock();
    // A draw from 0 to 16383 gives 1 and the player deals; 16384 to 32767 gives 2 and the house
    // deals.
    int FirstDealer = (2 * sys::rand()) / 32768 + 1;
    PlayerDeals = FirstDealer == 1 ? 1 : 0;
    HouseDeals = FirstDealer == 1 ? 0 : 1;
}

// NumPlayerCards and NumHouseCards are not reset here but in DealInitialCards.
void ResetHandVbles() {
    NumUsedCards = Num31Cnts = NumCountEntries = CountTot = HouseGo = PlayerGo = NumCribCards = 0;
}

void LayAwayCards() {
    HideCursor();
    DoLayAwayH();
    ShowCursor();
    DoLayAwayP();
}

void PlayCards() {
    // The play uses up the T copies, so the kept hands and their counts outlast it.
    for (int i = 1; i <= NumPlayerCards; i++) {
        TPlayerCards[i] = PlayerCards[i];
    }
    TNumPlayerCards = NumPlayerCards;
    for (int i = 1; i <= NumHouseCards; i++) {
        THouseCards[i] = HouseCards[i];
    }
    TNumHouseCards = NumHouseCards;
    bool HouseTurn = WhoDeals() == Dealer::Player; // the side that does not deal leads
    for (;;) {
        // The turn passes after every call, even to a side with no cards left, because the loop
        // ends only when both hands are empty. With the house at 0 and the player at 2,
        // DoHPlayCard is still called.
        if (HouseTurn) {
            HideCursor();
            DoHPlayCard();
            ShowCursor();
        } else {
            DoPPlayCard();
        }
        if (NewSession == 1 || GameWon() || (TNumHouseCards == 0 && TNumPlayerCards == 0)) {
            return;
        }
        HouseTurn = !HouseTurn;
    }
}

void ShowHand() {
    DisplayScore();
    if (NewSession != 1) {
        delay(1500);
    }
}

void BookKeeping() {
    // Each pointer is nulled after its free, so a second call would free nothing twice.
    for (unsigned char **Picture : {&BackCardBuf, &ShowBuf, &MenuBuf}) {
        std::free(*Picture);
        *Picture = nullptr;
    }
    // Nothing open counts as a failed close: the file is opened once at start and must be there.
    if (!CloseDataFile(infid)) {
        infid = nullptr;
        cprintf("ERROR: Can not close input file");
        Halt(false);
    }
    infid = nullptr;
    RestoreTextMode();
}

// A starting mode outside this list leaves the screen in its current mode.
void RestoreTextMode() {
    const int Mode = ti.currmode;
    if (Mode == BW40 || Mode == C40 || Mode == BW80 || Mode == C80 || Mode == MONO ||
        Mode == C4350) {
        textmode(Mode);
    }
}

void Halt(bool WaitForKey) {
    sys::SetCloseHandler(nullptr);
    sys::SetAtStakeTest(nullptr); // nothing can be kept now
    // The exit status is set before the wait for a key, as the window may be closed during that
    // wait.
    sys::SetCloseStatus(1);
    if (WaitForKey) {
        getch();
    }
    sys::exit(1);
}
