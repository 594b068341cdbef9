// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "monkey.h"

#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/table.h"
#include "tests/support/topten_file.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/keep.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "player/mouse.h"
#include "player/rearrange.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace monkey {

namespace {

// Twelve hours of virtual time, 43,200,000 ms.
constexpr unsigned long RunTimeLimitMs = 12ul * 3600 * 1000;
// Enter is a plain character, while PgUp and PgDn are scan codes and must be queued after a 0.
constexpr int Enter = 13, PgUp = 73, PgDn = 81;
constexpr int ExtendedCode = 256, UpScan = 72, DownScan = 80; // an extended key: 0, its scan code
// Button masks, bit 1 being the left button: 3 is the left button together with button 2. The
// plain left click, 1, is left out. Callers pick with Between(0, 5), which must follow the length
// of this list.
constexpr int OtherButtons[] = {2, 4, 3, 5, 6, 7};

std::string TextRow(int Row) {
    std::string text;
    for (int x = 0; x < TextColumns; x++) {
        text += static_cast<char>(TextScreen()[TextColumns * Row + x].character);
    }
    return text;
}

// Looks at one row at a time, so a text that runs over two rows is not found.
bool TextShows(const char *what) {
    for (int row = 0; row < TextRows; row++) {
        if (TextRow(row).find(what) != std::string::npos) {
            return true;
        }
    }
    return false;
}

using support::ButtonArea;
using support::ButtonShownPressed;

// Cards are numbered from 1, thirteen to a suit. Card 24 gives 23 % 13 + 1 = 11, a jack, which
// counts 10; card 14 gives 1, an ace.
int CountValue(int card) {
    const int rank = (card - 1) % 13 + 1;
    return rank > 10 ? 10 : rank;
}

// Queues a key at time 0, before the program runs. One time in ten it is an extended key, sent as
// 0 and a scan code. The other keys start at 1, because a 0 would announce a scan code that does
// not follow.
void QueueTitleKey(support::Random &rng) {
    const int roll = rng.Between(0, 9);
    if (roll == 0) {
        headless::QueueKey(0, 0);
        headless::QueueKey(0, rng.Between(59, 83));
    } else {
        headless::QueueKey(0, rng.Between(1, 255));
    }
}

} // namespace

// Each run gives up its game with NEW GAME at least once from one kind of wait, in turn, so that
// a few runs in a row go through all of them.
const char *const Missions[] = {"lay-away", "laying away",        "rearranging in the lay-away",
                                "play",     "choosing a card",    "rearranging in the play",
                                "show",     "after a text screen"};
constexpr int NumMissions = sizeof Missions / sizeof Missions[0];

// Eight neighbouring seeds share a mission: seed 20 gives 20 / 8 = 2, so Missions[2], and seed 64
// starts again at Missions[0]. About three runs in ten begin with 300 to 2000 chaotic actions; in
// the others the monkey is steady from the start.
Monkey::Monkey(unsigned Seed) : Rng_(Seed), Mission_(Missions[Seed / 8 % NumMissions]) {
    ChaoticActions_ = Chance(0.3) ? Between(300, 2000) : 0;
}

// Must stay the same formula as in the constructor, or the mission named here is not the one
// played.
const char *Monkey::MissionOf(unsigned Seed) {
    return Missions[Seed / 8 % NumMissions];
}

Monkey::Phase Monkey::CurrentPhase() const {
    if (InGame == 0) {
        return Phase::TitlePage;
    }
    // Twelve cards are out and the starter is not, and PLAYER still holds more than the four cards
    // to keep. The thirteenth card is the starter. When both hands are played out the phase falls
    // to Other, even while the checker still calls the play active.
    if (NumUsedCards == 12 && NumPlayerCards > 4) {
        return Phase::LayAway;
    }
    if (NumUsedCards == 13 && Checks.PlayActive() && (TNumPlayerCards > 0 || TNumHouseCards > 0)) {
        return Phase::Play;
    }
    return Phase::Other;
}

// Refines the phase by the buttons that look pressed on the screen. The names are compared as text
// with Missions, so the two must match letter for letter. REARRANGE CARDS is tested first because
// it can be pressed while LAY AWAY CARDS or PLAY A CARD is still down.
std::string Monkey::PhaseName() const {
    const bool Rearranging = ButtonShownPressed(RearrangeButton);
    switch (CurrentPhase()) {
    case Phase::TitlePage:
        // With no game running, a hand already dealt tells a later return to the title page from
        // the first visit.
        return Checks.HandsDealt() > 0 ? "after a text screen" : "title page";
    case Phase::LayAway:
        return Rearranging                         ? "rearranging in the lay-away"
               : ButtonShownPressed(LayAwayButton) ? "laying away"
                                                   : "lay-away";
    case Phase::Play:
        return Rearranging                          ? "rearranging in the play"
               : ButtonShownPressed(PlayCardButton) ? "choosing a card"
                                                    : "play";
    case Phase::Other:
        break;
    }
    return NumUsedCards == 13 && Checks.PlayActive() ? "show" : "between turns";
}

bool Monkey::Chaotic() const {
    return Actions_ < ChaoticActions_;
}

// Counts the event for the run's result and keeps the last 60 steps for a failure report. Click
// and Type add details to Trace.back() afterwards, so the newest step must be the last.
void Monkey::Note(const std::string &what) {
    Seen[what]++;
    Trace.push_back(std::to_string(headless::NowMs()) + " ms: " + what);
    if (Trace.size() > 60) {
        Trace.pop_front();
    }
}

// Runs at each poll of the headless backend. The rules are checked before any new input is queued,
// and a broken one leaves as an exception that PlayRun catches. Text screens get a key at every
// poll; in graphics mode the monkey waits until NextActionMs_.
void Monkey::Poll() {
    const bool waiting = headless::AtMouseRead();
    if (waiting) {
        Seen["poll checked in a wait"]++;
    }
    Checks.Check(waiting);
    if (!headless::InGraphicsMode()) {
        TypeKey();
    } else if (headless::NowMs() >= NextActionMs_) {
        Act();
    }
}

void Monkey::TypeKey() {
    // The first match decides, so a screen with both headings counts as the initials.
    const char *screen = TextShows("CONGRATULATIONS") ? "initials"
                         : TextShows("TOP TEN")       ? "top ten"
                         : TextShows("<PgDn>")        ? "instructions"
                                                      : "other text";
    const bool initials = std::strcmp(screen, "initials") == 0;
    const bool instructions = std::strcmp(screen, "instructions") == 0;
    // Percentages. On the instructions, rolls 0 to 11 give Enter, 12 to 46 PgDn, 47 to 71 PgUp, 72
    // to 91 a typed character and 92 to 99 some extended key.
    const int EnterChance = initials ? 15 : instructions ? 12 : 40;
    const int roll = Between(0, 99);
    std::vector<int> keys;
    if (roll < EnterChance) {
        keys = {Enter};
    } else if (instructions && roll < EnterChance + 35) {
        keys = {0, PgDn};
    } else if (instructions && roll < EnterChance + 60) {
        keys = {0, PgUp};
    } else if (roll < 92) {
        static const std::string typed =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  0123456789!?/.-*IQ";
        keys = {static_cast<unsigned char>(typed[Between(0, static_cast<int>(typed.size()) - 1)])};
    } else {
        keys = {0, Between(59, 83)};
    }
    for (int key : keys) {
        headless::QueueKey(headless::NowMs(), key);
    }
    Note(std::string("key on the ") + screen + " screen" + (keys[0] == Enter ? ": Enter" : ""));
}

void Monkey::Act() {
    Actions_++;
    // Leaving needs a completed game, and also the mission done or its allowance of actions spent.
    // MaxActions ends the run regardless. Finishing_ is not cleared again.
    if ((Checks.GamesCompleted() >= 1 && (MissionDone_ || Actions_ > MissionActions)) ||
        Actions_ > MaxActions) {
        Finishing_ = true;
    }
    const int XM = InGame == 1 ? XPlayB : xr + 268;
    const int YM = InGame == 1 ? YPlayB + 17 : yr + 350;
    // An open menu is handled before the buttons and cards of the table. Its place on the screen
    // depends on whether a game is running.
    if (MenuShownAt(XM, YM)) {
        ActInMenu(XM, YM);
    } else if (ButtonShownPressed(ShowButton)) {
        if (Chance(0.75)) {
            ClickButton(ShowButton, "SHOW: close the show table");
        } else {
            ClickAnywhere();
        }
    } else {
        ActAtTable();
    }
}

void Monkey::ActInMenu(int XMenu, int YMenu) {
    // Picks menu row r by its letter or by a click. The click stays a pixel inside the row's
    // edges, so it cannot land on the line between two rows. A key can replace the left button but
    // not another one.
    const auto Row = [&](int r, const std::string &what, int Buttons = 1) {
        if (Buttons == 1 && ByKey()) {
            Type("NIBSE"[r], what);
            return;
        }
        Click(Between(XMenu + 1, XMenu + MenuWidth - 1),
              Between(YMenu + r * MenuDivision + 1, YMenu + (r + 1) * MenuDivision - 1), what,
              Buttons);
    };
    const auto CloseMenu = [&](const std::string &what, int Buttons) {
        if (Buttons != 2 && ByKey()) {
            Type(Chance(0.5) ? 'M' : 27, what);
            return;
        }
        const support::Area a = ButtonArea(MenuButton);
        Click(Between(a.XB, a.XE), Between(a.YB, a.YE), what, Buttons);
    };
    const std::string phase = PhaseName();
    if (Finishing_) {
        if (Chance(0.85)) {
            Row(4, "menu: EXIT GAME");
        } else {
            ClickAnywhere();
        }
        return;
    }
    // With the mission still due, the menu serves nothing else: NEW GAME at the right wait, a text
    // screen when the mission comes after one, otherwise the menu is closed so that play goes on
    // towards the wait. MissionDone_ is set when the choice is queued.
    if (!MissionDone_ && InGame == 1) {
        if (phase == Mission_) {
            Row(0, "menu: NEW GAME from the " + phase);
            MissionDone_ = true;
        } else if (Mission_ == std::string("after a text screen")) {
            Row(Chance(0.5) ? 1 : 2, "menu: a text screen from the " + phase);
        } else {
            CloseMenu("menu: closed with the MENU button", 1);
        }
        return;
    }
    // A running game has returned above, so this is the title page, where the one mission that can
    // match is "after a text screen".
    if (!MissionDone_ && phase == Mission_) {
        MissionDone_ = true;
        Row(0, "menu: NEW GAME from the " + phase);
        return;
    }
    // A steady monkey seldom gives up the game in progress; a chaotic one often does.
    const int newGame = InGame == 0 ? 400 : Chaotic() ? 200 : 20;
    const int textScreen = InGame == 0 || Chaotic() ? 70 : 15;
    // The weights are out of 1000 and add up from the top. A steady monkey in a game has NEW GAME
    // at 0 to 19, the text screens at 20 to 49, sound to 169, another button to 249 and closing to
    // 819. The largest sum, on the title page, is 400 + 140 + 200 = 740; a sum of 820 or more
    // would leave no room for closing the menu.
    const int roll = Between(0, 999);
    if (roll < newGame) {
        Row(0, "menu: NEW GAME from the " + phase);
    } else if (roll < newGame + textScreen) {
        Row(1, "menu: INSTRUCTIONS from the " + phase);
    } else if (roll < newGame + 2 * textScreen) {
        Row(2, "menu: BIG WINNERS from the " + phase);
    } else if (roll < newGame + 2 * textScreen + 120) {
        Row(3, "menu: SOUND ON/OFF");
    } else if (roll < newGame + 2 * textScreen + 200) {
        Row(Between(0, 4), "menu: a row with another button", OtherButtons[Between(0, 5)]);
    } else if (roll < 820) {
        CloseMenu("menu: closed with the MENU button", -1);
    } else if (roll < 860) {
        Type(ExtendedCode + (Chance(0.5) ? UpScan : DownScan), "menu: an arrow key");
    } else {
        ClickAnywhere();
    }
}

// Heading for the wait where the run's NEW GAME is due: the menu there, or REARRANGE CARDS first.
bool Monkey::PursueMission() {
    // Returns true when it has queued an action, and the caller must then queue no other.
    if (MissionDone_ || Finishing_ || InGame == 0) {
        return false;
    }
    const std::string phase = PhaseName();
    const std::string mission = Mission_;
    const bool Rearrange = mission.rfind("rearranging", 0) == 0;
    if (phase == mission || mission == "after a text screen") {
        if (Chance(mission == "show" ? 0.7 : 0.15)) {
            ClickButton(MenuButton, "MENU in the " + phase);
            return true;
        }
    } else if (Rearrange && ((phase == "laying away" && mission == Missions[2]) ||
                             (phase == "choosing a card" && mission == Missions[5]))) {
        if (Chance(0.3)) {
            ClickButton(RearrangeButton, "REARRANGE CARDS in the " + phase);
            return true;
        }
    }
    return false;
}

void Monkey::ActAtTable() {
    if (Finishing_ && Chance(0.5)) {
        ClickButton(MenuButton, "MENU (to leave)");
        return;
    }
    if (PursueMission()) {
        return;
    }
    // Each chance applies to what the ones above let through. For a steady monkey about 93 actions
    // in 100 pass all four (0.997 * 0.96 * 0.98 * 0.995), for a chaotic one about 81.
    if (Chance(Chaotic() ? 0.03 : 0.003)) {
        ClickButton(MenuButton, "MENU in the " + PhaseName());
        return;
    }
    if (Chance(Chaotic() ? 0.12 : 0.04)) {
        ClickAnywhere();
        return;
    }
    if (Chance(0.02)) {
        Type('H', "H for a hint in the " + PhaseName());
        return;
    }
    if (Chance(Chaotic() ? 0.03 : 0.005)) {
        static const std::string junk = "xQ09 /*Zw";
        Type(static_cast<unsigned char>(junk[Between(0, static_cast<int>(junk.size()) - 1)]),
             "a key of nothing at the table");
        return;
    }
    // Comes before the phase, since cards can be rearranged both in the lay-away and in the play.
    if (ButtonShownPressed(RearrangeButton)) {
        ActRearranging();
        return;
    }
    switch (CurrentPhase()) {
    case Phase::LayAway:
        ActLayingAway();
        return;
    case Phase::Play:
        ActPlaying();
        return;
    default:
        break;
    }
    const int roll = Between(0, 99);
    if (roll < 5) {
        ClickButton(ShowButton, "SHOW in the " + PhaseName());
    } else if (roll < 9) {
        ClickButton(GoButton, "GO in the " + PhaseName());
    } else if (roll < 20) {
        ClickButton(static_cast<TableButton>(Between(LayAwayButton, MenuButton)),
                    "a button in the " + PhaseName());
    } else if (roll < 60) {
        Idle();
    } else {
        ClickAnywhere();
    }
}

// The fan position whose card a good player lays away now: the four cards kept score best.
int Monkey::BestLayAwayPosn() const {
    // Starting below 0 lets a hand that scores nothing still be chosen. On equal scores the first
    // choice stays.
    int Best = 1, BestScore = -1;
    for (int a = 1; a <= NumPlayerCards; a++) {
        // With six cards this tries the 15 pairs to lay away and returns the lower position; the
        // next call, with five cards, finds the other. With five, b starts at a so that a single
        // card is left out, and the pairs that leave three cards fail the NumKept test.
        for (int b = NumPlayerCards == 6 ? a + 1 : a; b <= NumPlayerCards; b++) {
            int Kept[7], NumKept = 0;
            for (int k = 1; k <= NumPlayerCards; k++) {
                if (k != a && k != b) {
                    Kept[++NumKept] = PlayerCards[k];
                }
            }
            int Score = 0;
            FindtLayScore(Kept, &Score);
            if (NumKept == 4 && Score > BestScore) {
                Best = a;
                BestScore = Score;
            }
        }
    }
    return Best;
}

void Monkey::ActLayingAway() {
    const int roll = Between(0, 99);
    if (roll < 3) {
        ClickButton(ShowButton, "SHOW in the lay-away");
    } else if (roll < 7) {
        ClickButton(RearrangeButton, "REARRANGE CARDS in the lay-away");
    } else if (roll < 10) {
        ClickButton(GoButton, "GO in the lay-away");
    } else if (roll < 13) {
        ClickButton(PlayCardButton, "PLAY A CARD in the lay-away");
    } else if (!ButtonShownPressed(LayAwayButton)) {
        if (roll < 75) {
            ClickButton(LayAwayButton, "LAY AWAY CARDS");
        } else {
            ClickCard(Between(1, 6), "a card before LAY AWAY CARDS");
        }
    } else if (roll < 90) {
        // A steady monkey picks the best card four times in five; otherwise a card is picked at
        // random.
        const bool Good = !Chaotic() && Chance(0.8);
        ClickCard(Good ? BestLayAwayPosn() : Between(1, NumPlayerCards), "a card to lay away");
    } else {
        ClickButton(LayAwayButton, "LAY AWAY CARDS again");
    }
}

// What a card scores at once when played now: fifteen, thirty-one or a pair.
int Monkey::PlayPoints(int Card) {
    // With the count at 21 and a king last, another king makes 31 and a pair: 2 + 2 = 4. Pairs go
    // by rank, not by count value, so a king on a ten is none. Runs and longer sets add nothing
    // here.
    const int Count = CountTot + CountValue(Card);
    int Points = Count == 15 || Count == 31 ? 2 : 0;
    if (NumCountEntries > 0 && (CountArray[NumCountEntries] - 1) % 13 == (Card - 1) % 13) {
        Points += 2;
    }
    return Points;
}

void Monkey::ActPlaying() {
    if (!ButtonShownPressed(PlayCardButton)) {
        // Follows the hand while PLAY A CARD is up and stops when it goes down, so a smaller hand
        // later shows that a card was played since the press.
        CardsAtPlayPress_ = TNumPlayerCards;
    }
    std::vector<int> fitting;
    for (int k = 1; k <= TNumPlayerCards; k++) {
        if (CountTot + CountValue(TPlayerCards[k]) <= 31) {
            fitting.push_back(k);
        }
    }
    // One card for each press, unless HouseGo is 1 or HOUSE has no cards left; then the monkey may
    // play on.
    const bool MayPlay =
        TNumPlayerCards == CardsAtPlayPress_ || HouseGo == 1 || TNumHouseCards == 0;
    const int roll = Between(0, 99);
    if (roll < 3) {
        ClickButton(ShowButton, "SHOW in the play");
    } else if (roll < 7) {
        // Roll 7 goes on to GO in any case. Rolls 8 to 12 do so when the monkey is chaotic or no
        // card fits under 31, and otherwise fall through to the play below.
        ClickButton(RearrangeButton, "REARRANGE CARDS in the play");
    } else if (roll < 13 && (Chaotic() || fitting.empty() || roll < 8)) {
        ClickButton(GoButton, ButtonShownPressed(PlayCardButton) ? "GO choosing a card" : "GO");
    } else if (!ButtonShownPressed(PlayCardButton)) {
        if (roll < 85) {
            ClickButton(PlayCardButton, "PLAY A CARD");
        } else if (roll < 92) {
            ClickCard(Between(1, 6), "a card before PLAY A CARD");
        } else {
            Idle();
        }
    } else if (!fitting.empty() && MayPlay && roll < 90) {
        // Starts from a random card that fits. A card replaces it by scoring strictly more, so
        // among equals the choice stays random.
        int Best = fitting[Between(0, static_cast<int>(fitting.size()) - 1)];
        if (!Chaotic() && Chance(0.8)) {
            for (int k : fitting) {
                if (PlayPoints(TPlayerCards[k]) > PlayPoints(TPlayerCards[Best])) {
                    Best = k;
                }
            }
        }
        ClickCard(Best, "a card to play");
    } else if (roll < 20) {
        // Reached when no card fits or one was already played. The max keeps the range valid when
        // the hand is empty.
        ClickCard(Chance(0.8) ? Between(1, std::max(TNumPlayerCards, 1)) : Between(1, 6),
                  "any card in the play");
    } else {
        ClickButton(PlayCardButton, "PLAY A CARD to end the turn");
    }
}

void Monkey::ActRearranging() {
    // In the play the fan holds the unplayed cards, not the whole hand. An empty fan skips the
    // card click, as Between(1, 0) would be no range.
    const int NumCards = CurrentPhase() == Phase::Play ? TNumPlayerCards : NumPlayerCards;
    const int roll = Between(0, 99);
    if (roll < 60 && NumCards > 0) {
        ClickCard(Between(1, NumCards), "a card to rearrange");
    } else if (roll < 90) {
        ClickButton(RearrangeButton, "REARRANGE CARDS to end rearranging");
    } else if (roll < 95) {
        ClickButton(ShowButton, "SHOW while rearranging");
    } else {
        ClickAnywhere();
    }
}

// Buttons < 0: the left button mostly, now and then another button or several at once.
void Monkey::Click(int x, int y, const std::string &what, int Buttons) {
    if (Buttons < 0) {
        Buttons = Chance(0.85) ? 1 : OtherButtons[Between(0, 5)];
    }
    const int roll = Between(0, 99);
    const unsigned long hold = roll < 65   ? Between(40, 200)
                               : roll < 90 ? Between(200, 900)
                                           : Between(1000, 3000);
    // The release is queued at the same point, and the next action waits for it, so presses do not
    // overlap. At 1000 ms, a delay of 50 and a hold of 120 give a press at 1050, a release at 1170
    // and the next action at 1170 to 1320.
    const unsigned long press = headless::NowMs() + Between(0, 200);
    headless::QueueMouse(press, x, y, Buttons);
    headless::QueueMouse(press + hold, x, y, 0);
    NextActionMs_ = press + hold + Between(0, 150);
    Seen["click with buttons " + std::to_string(Buttons)]++;
    if (hold >= 1000) {
        Seen["click held a second or more"]++;
    }
    Note(what);
    Trace.back() += " at (" + std::to_string(x) + ", " + std::to_string(y) + "), buttons " +
                    std::to_string(Buttons) + " for " + std::to_string(hold) + " ms";
}

// Now and then the keyboard instead of the mouse, for an action that has a key.
bool Monkey::ByKey() {
    return Chance(0.15);
}

// A key typed as a person types it: one at a time, a moment apart.
void Monkey::Type(int Code, const std::string &what) {
    const unsigned long at = headless::NowMs() + Between(0, 200);
    // An extended key becomes two: UpScan arrives as 256 + 72 = 328 and is queued as 0, then 72.
    if (Code >= ExtendedCode) {
        headless::QueueKey(at, 0);
        Code -= ExtendedCode;
    }
    headless::QueueKey(at, Code);
    NextActionMs_ = at + Between(250, 600);
    Seen["a key typed in the game"]++;
    Note(what);
    Trace.back() += " by key " + std::to_string(Code);
}

void Monkey::ClickButton(TableButton Button, const std::string &what) {
    if (ByKey()) {
        Type(ButtonPart(Button).Key, what);
        return;
    }
    const support::Area a = ButtonArea(Button);
    Click(Between(a.XB, a.XE), Between(a.YB, a.YE), what);
}

void Monkey::ClickCard(int Posn, const std::string &what) {
    if (ByKey()) {
        Type('0' + Posn, what);
        return;
    }
    const Rectangle r = CardPosn(Posn);
    // A negative edge marks a position without a card. The click then lands somewhere in the area
    // of a fan of six: five displacements and one card's width.
    if (r.XB < 0) {
        Click(Between(XPlayerB, XPlayerB + 5 * CardDispl + CardWidth),
              Between(YPlayerB, YPlayerB + CardHt), what + " (no card there)");
        return;
    }
    Click(Between(r.XB, r.XE), Between(r.YB, r.YE), what);
}

void Monkey::ClickAnywhere() {
    Click(Between(0, 639), Between(0, 479), "a click anywhere");
}

void Monkey::Idle() {
    // Queues nothing; the game just sees no input until the next action is due.
    NextActionMs_ = headless::NowMs() + Between(100, 2500);
}

RunResult PlayRun(unsigned Seed) {
    RunResult result;
    support::RunFolder folder;
    // The level row may be chosen on the way: the session's wins go to its level's table.
    std::map<Level, std::vector<unsigned char>> tablesBefore;
    // Read before the run, for the comparison at its end.
    for (Level level : {Level::Standard, Level::Expert}) {
        tablesBefore[level] = support::ReadBytes(PartOf(level).TopTen);
    }
    headless::Reset();
    support::ResetProgramState();
    headless::SetEpochSeconds(700'000'000L + 7919L * Seed);
    headless::SetTimeLimitMs(RunTimeLimitMs);
    Monkey player(Seed);
    // A generator of its own, so that drawing the title key does not shift the monkey's choices.
    // Clock, title key and monkey all come from Seed, so a failing run can be repeated from it.
    support::Random keys(Seed ^ 0x5eed);
    QueueTitleKey(keys);
    headless::SetPollCallback([&player] { player.Poll(); });
    try {
        const support::ProgramEnd end = support::RunProgram();
        if (end.How == support::ProgramEnd::Starved) {
            result.Failure = "the game was still waiting after " +
                             std::to_string(end.AtMs / 60000) + " virtual minutes";
        } else if (end.Status != 0) {
            result.Failure = "the program ended with status " + std::to_string(end.Status) + ": " +
                             headless::TerminalOutput();
        } else {
            // Inside the try, because CheckEnd also throws InvariantBroken.
            player.Checks.CheckEnd();
            for (const auto &[level, before] : tablesBefore) {
                const char *table = PartOf(level).TopTen;
                const auto after = support::ReadBytes(table);
                // The table of the session's level is judged against GamesWon; the other must be
                // the same byte for byte.
                result.Failure += level == ThisSession.level
                                      ? support::TopTenProblem(before, after, GamesWon)
                                  : after == before ? ""
                                                    : std::string(table) + " changed, though " +
                                                          "the session was of another level";
            }
        }
    } catch (const InvariantBroken &broken) {
        result.Failure = broken.What;
    }
    // The callback refers to the local player, so it must go before this function returns.
    headless::SetPollCallback(nullptr);
    if (!result.Failure.empty()) {
        const std::string picture =
            (support::ArtifactsDir() / ("monkey-seed-" + std::to_string(Seed) + ".png")).string();
        // Saved before ResetProgramState, while the screen still shows the failure.
        headless::SavePng(picture);
        result.Failure += "\n  at " + std::to_string(headless::NowMs()) +
                          " virtual ms; screen in " + picture + "\n  the monkey's last actions:";
        for (const std::string &step : player.Trace) {
            result.Failure += "\n    " + step;
        }
    }
    support::ResetProgramState();
#if defined(__SANITIZE_ADDRESS__)
    // Runs after the reset, so memory that the reset releases does not count as leaked, and not
    // after another failure, whose message it would replace.
    if (result.Failure.empty() && __lsan_do_recoverable_leak_check() != 0) {
        result.Failure = "memory leaked during the run (see the leak report above)";
    }
#endif
    result.Seen = std::move(player.Seen);
    result.Games = player.Checks.GamesCompleted();
    result.PlayerWins = player.Checks.PlayerWinsSeen();
    result.Hands = player.Checks.HandsDealt();
    result.Scores = player.Checks.ScoresSeen();
    result.VirtualMs = headless::NowMs();
    return result;
}

} // namespace monkey
