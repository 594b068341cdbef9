// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Whole games against the computer, played by a scripted user who looks at the table and clicks
// its hot areas as a person does: one click at a time, each while the game waits for the mouse.
#include "harness.h"
#include "record_ledger.h"

#include "tests/support/program.h"
#include "tests/support/random.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "house/advise.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "player/hint.h"
#include "player/mouse.h"
#include "player/rearrange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace playertest;

// Drives the game from inside its own poll callback: PlayGames starts the program in a run folder
// of its own, and at each poll a GameUser watches the game's globals and may make one simulated
// click. A click usually leaves behind a check of what it should have done, run at a later poll
// before the next decision. The choices come from a random generator started from the seed, and
// the session's clock starts from the same seed. What the games went through is counted by name,
// and the tests at the end judge those counts, the tones and the statistics file.
constexpr int Blue = 1, Red = 4, Brown = 6;
// Added to xr and yr in Decide to find the menu on the title page; the menu opened in a game
// starts from XPlayB and YPlayB instead.
constexpr int XTitleMenu = 268, YTitleMenu = 350;

// The enumerators count from 0 and go to MenuRowPoint as the row, so their order has to stay that
// of the menu.
enum MenuRow { NewGameRow, InstructionsRow, BigWinnersRow, SoundRow, ExitRow };

// The screen apart from the row of GO, SHOW and MENU, whose captions a button's release may
// write a pixel off the first drawing.
std::vector<unsigned char> TableWithoutButtonRow() {
    // Taken before SHOW or MENU is clicked and again once the overlay is closed; the two must
    // match pixel for pixel.
    return ScreenExcept(XGoB, YGoB, XMenuE, YGoE);
}

// A sum of exactly 31 still fits: at a count of 25 a six may be played, a seven may not.
bool Fits(int Card) {
    return CountTot + Convert10ToActualValue(Card) <= 31;
}

int Rank(int Card) {
    return Convert13ToActualValue(Card);
}

int Value(int Card) {
    return Convert10ToActualValue(Card);
}

// A player's rough worth of four kept cards: fifteens, pairs, the longest run, a flush.
int KeepWorth(const std::vector<int> &Keep) {
    int worth = 0;
    // Each mask from 1 to 15 is one non-empty choice among the four cards, bit i standing for
    // Keep[i]. A hand of 5, 5, J, K has four choices that make 15, one five with one ten-card each
    // time, and so earns 8 here.
    for (int mask = 1; mask < 16; mask++) {
        int sum = 0;
        for (int i = 0; i < 4; i++) {
            sum += (mask >> i & 1) ? Value(Keep[i]) : 0;
        }
        worth += sum == 15 ? 2 : 0;
    }
    std::vector<int> ranks;
    for (int c : Keep) {
        ranks.push_back(Rank(c));
    }
    std::sort(ranks.begin(), ranks.end());
    for (int i = 0; i < 4; i++) {
        for (int j = i + 1; j < 4; j++) {
            worth += ranks[i] == ranks[j] ? 2 : 0;
        }
    }
    // Equal ranks must go before the run is counted, or a pair would break it: 3, 4, 5, 5 becomes
    // 3, 4, 5, a run of three. The run counts once, however many ways a pair could form it, which
    // is enough for comparing hands.
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    int run = 1, best = 1;
    for (size_t i = 1; i < ranks.size(); i++) {
        run = ranks[i] == ranks[i - 1] + 1 ? run + 1 : 1;
        best = std::max(best, run);
    }
    worth += best >= 3 ? best : 0;
    // Cards are numbered from 1 with 13 to a suit: 1 to 13 give 0, 14 to 26 give 1. Without the
    // subtraction, card 13 would fall into the next suit.
    const int suit = (Keep[0] - 1) / 13;
    worth += std::all_of(Keep.begin(), Keep.end(), [suit](int c) { return (c - 1) / 13 == suit; })
                 ? 4
                 : 0;
    return worth;
}

// The two fan positions whose cards a fair player lays away.
std::pair<int, int> GoodLayAway() {
    std::pair<int, int> best{1, 2};
    // Lower than any worth the loops can produce, so the first pair tried always replaces the
    // starting value.
    int bestWorth = -100;
    for (int a = 1; a <= 6; a++) {
        // As b starts above a, the first position returned is always the smaller one, which
        // LayAwayStep relies on when it works out where the second card moves to.
        for (int b = a + 1; b <= 6; b++) {
            std::vector<int> keep;
            for (int i = 1; i <= 6; i++) {
                if (i != a && i != b) {
                    keep.push_back(PlayerCards[i]);
                }
            }
            const int inCrib = (Rank(PlayerCards[a]) == Rank(PlayerCards[b]) ? 2 : 0) +
                               (Value(PlayerCards[a]) + Value(PlayerCards[b]) == 15 ? 2 : 0);
            // Points laid in the crib count for the player when the player deals and against
            // otherwise: a pair of sevens laid away adds 2 in the first case and takes 2 off in
            // the second.
            const int worth = KeepWorth(keep) + (PlayerDeals ? inCrib : -inCrib);
            // Among equal worths the pair found first stays, so the same six cards in the same
            // order always give the same answer.
            if (worth > bestWorth) {
                bestWorth = worth;
                best = {a, b};
            }
        }
    }
    return best;
}

// What a card would earn at once, with a little care for what it leaves the computer.
int PlayWorth(int Card) {
    // The card's own value is added at the end, so that with nothing to earn the bigger card goes
    // first. At a count of 5 a ten makes 15 and is worth 20 + 10 = 30; a five led at 0 is worth 5
    // - 10 = -5, since any ten-card would then make 15.
    const int count = CountTot + Value(Card);
    int worth = count == 15 || count == 31 ? 20 : 0;
    if (NumCountEntries > 0 && Rank(CountArray[NumCountEntries]) == Rank(Card)) {
        worth += 20;
    }
    if (count == 5 || count == 21) {
        worth -= 10;
    }
    return worth + Value(Card);
}

// A state machine that is advanced by Poll and never waits by itself. Each step reads the game's
// globals and the buttons shown pressed, makes at most one click and returns; anything that spans
// several clicks, such as a menu intent or a rearrangement, is kept in the members until a later
// poll.
class GameUser {
  public:
    GameUser(unsigned Seed, int GamesToPlay, RecordLedger &Ledger)
        : Rng_(Seed), GamesToPlay_(GamesToPlay), Ledger_(Ledger) {}

    void Poll();

    std::map<std::string, int> Seen; // what the games went through, and how often
    int GamesEnded = 0;
    // The entry at time 0 lets PlayGames find a setting for a tone at any time, even one before
    // the first change.
    std::vector<std::pair<unsigned long, int>> ToneSetting{{0, 2200}}; // from when, Tone

  private:
    // Chosen when the MENU button is clicked and carried out by MenuStep at a later wait, when the
    // menu is open.
    enum class MenuIntent { Close, Sound, NewGame, Exit };

    bool Chance(double p) {
        return Rng_.Chance(p);
    }
    int Pick(int n) { // 1..n
        return Rng_.Between(1, n);
    }

    // The colour is read after the click, so that Poll can tell when the game has moved on to
    // another message. For the next 200 ms no wait counts as free, which keeps a second decision
    // from being made on the same one.
    void Click(Point p, int Buttons = 1) {
        playertest::Click(p, Buttons);
        NextFreeMs_ = headless::NowMs() + 200;
        ClickMessage_ = MessageColour();
    }

    // A click that must change nothing, checked at the next wait.
    void ClickRefused(Point p, const std::string &What, int Buttons = 1) {
        // State and screen are copied before the click and held by value in the check, which runs
        // after this method has returned. It waits for the next free mouse wait, because the whole
        // screen is compared.
        Seen["refused: " + What]++;
        const std::vector<int> state = GameState();
        const std::vector<unsigned char> screen = Screen();
        Pending_ = [state, screen, What] {
            EXPECT_EQ(GameState(), state) << What;
            EXPECT_TRUE(Screen() == screen) << What << " changed the screen";
        };
        PendingAtWaitOnly_ = true;
        Click(p, Buttons);
    }

    // There is one place for a check, so a new one replaces any still pending. It may run before
    // the next wait, as soon as the message colour changes or a side has won, because the house's
    // reply could alter the values by then. A caller that needs the wait sets PendingAtWaitOnly_
    // after this call, which clears it.
    void Expect(std::function<void()> Check) {
        Pending_ = std::move(Check);
        PendingAtWaitOnly_ = false;
    }

    void Watch();
    void ExpectNoAidShown();
    void Decide();
    bool Extras(const std::string &Wait, bool MayRearrange);
    void OpenMenu(const std::string &Wait);
    void MenuStep();
    void StartRearranging(int *Hand, int NumCards, const std::string &Wait);
    void RearrangeStep();
    void LayAwayStep();
    void TurnStep();
    void CardChoiceStep();
    void ShowWindowStep();
    void TextModeStep();

    support::Random Rng_;
    int GamesToPlay_;
    RecordLedger &Ledger_; // told of each NEW GAME chosen
    unsigned long NextFreeMs_ = 0;
    int ClickMessage_ = 0;
    std::function<void()> Pending_;
    bool PendingAtWaitOnly_ = false;
    bool WinShown_ = false;
    bool TextKeysQueued_ = false;
    int LastTone_ = 2200;

    MenuIntent Intent_ = MenuIntent::Close;
    std::string MenuWait_;
    std::vector<unsigned char> BeforeOverlay_;

    std::vector<int> RearrangeClicks_; // fan positions, 0 for REARRANGE CARDS at the end
    // A copy of the hand with the same swaps applied. Like the hand it is counted from 1, and slot
    // 0 is carried along but not compared.
    std::vector<int> RearrangeExpected_;
    int *RearrangeHand_ = nullptr;

    int CallEntryCards_ = -1;   // cards held when the card choice began
    int LayAwaySecond_ = 0;     // the fan position of the second card a fair player lays away
    bool InShowWindow_ = false; // the last wait was the show's waiting time
};

// The order matters: Watch sees the state first, then the last click's check runs, and only then
// is a new click decided, which would change what the check looks at.
void GameUser::Poll() {
    if (!headless::InGraphicsMode()) {
        TextModeStep();
        return;
    }
    // Cleared on every graphics poll, so that a later return to text mode gets its keys again.
    TextKeysQueued_ = false;
    Watch();
    const bool waiting = headless::AtMouseRead() && headless::NowMs() >= NextFreeMs_;
    if (Pending_ && (waiting || (!PendingAtWaitOnly_ &&
                                 (MessageColour() != ClickMessage_ || PlayerWins || HouseWins)))) {
        // The check is taken out of the member and the member emptied before it runs, so it cannot
        // run twice, not even if it throws.
        auto check = std::move(Pending_);
        Pending_ = nullptr;
        check();
    }
    if (waiting) {
        ExpectNoAidShown();
        Decide();
    }
}

// The mouse game never shows what keys and H bring: no frame of the hint, no aside on the
// message row, no digit above the fan (there, unless the show table covers it, only the table).
void GameUser::ExpectNoAidShown() {
    if (InGame == 0) {
        return;
    }
    EXPECT_NE(MessageColour(), 5) << "an aside on the message row";
    // Every third row is enough, as an upright line three pixels tall or more crosses one of them.
    // The ASSERT leaves the method at the first wrong pixel, so one bad frame gives one message
    // and not thousands.
    for (int y = YPlayerB - 1; y <= YPlayerB + CardHt + 1; y += 3) {
        for (int x = XPlayerB - 1; x <= XPlayerB + 5 * CardDispl + CardWidth + 1; x++) {
            ASSERT_NE(ColourAt(x, y), HintColor) << "a hint's frame at (" << x << ", " << y << ")";
        }
    }
    if (!ButtonShownPressed(ShowButton)) {
        for (int y = YPlayerB - 13; y <= YPlayerB - 2; y++) {
            for (int x = XPlayerB; x <= XPlayerB + 6 * CardDispl; x++) {
                ASSERT_EQ(ColourAt(x, y), ScreenColor)
                    << "a digit above the fan at (" << x << ", " << y << ")";
            }
        }
    }
}

// What happens at every poll, waiting or not.
void GameUser::Watch() {
    // The time noted is that of the poll that saw the change; PlayGames later holds each tone
    // against the setting in force when it began.
    if (Tone != LastTone_) {
        ToneSetting.push_back({headless::NowMs(), Tone});
        LastTone_ = Tone;
    }
    if (InGame == 0) {
        return;
    }
    EXPECT_GE(CountTot, 0);
    EXPECT_LE(CountTot, 31);
    const int message = MessageColour();
    // This count and the next two grow at every poll while their condition holds, so they tell
    // whether a thing happened and not how many times.
    if (message == Red && CountTot == 31) {
        Seen["house 31"]++;
    }
    if (message == Red && TNumHouseCards == 0 && TNumPlayerCards == 0 && NumCountEntries > 0) {
        Seen["house's last card"]++;
    }
    if (Num31Cnts >= 3 && NumCountEntries > 0) {
        Seen["fourth series"]++;
    }
    const bool won = PlayerWins == 1 || HouseWins == 1;
    // The win flags stay up over many polls; remembering the last value counts each win once, at
    // the poll where it first shows.
    if (won && !WinShown_) {
        GamesEnded++;
        Seen[PlayerWins ? "player won" : "house won"]++;
        EXPECT_GE(PlayerWins ? PTotScore : HTotScore, 121);
        EXPECT_LT(PlayerWins ? HTotScore : PTotScore, 121);
    }
    WinShown_ = won;
}

// The order of the tests is the order in which things lie over each other. The show table and the
// menu can be opened in the middle of a rearrangement, with REARRANGE CARDS still pressed, so they
// are looked for first; otherwise the next card click would be aimed at a covered table.
void GameUser::Decide() {
    if (InGame == 0) { // the title page and its menu
        const bool done = GamesEnded >= GamesToPlay_;
        Seen[done ? "exit from the title page" : "new game from the title page"]++;
        // The ledger hears of the new game before the click that starts it, here and in MenuStep.
        if (!done) {
            Ledger_.NewGameChosen();
        }
        Click(MenuRowPoint(xr + XTitleMenu, yr + YTitleMenu, done ? ExitRow : NewGameRow));
        return;
    }
    if (ButtonShownPressed(ShowButton)) {
        const std::vector<unsigned char> before = BeforeOverlay_;
        Expect([before] {
            EXPECT_EQ(TempBuf, nullptr);
            EXPECT_TRUE(TableWithoutButtonRow() == before) << "the show table left a mark";
        });
        Click(ButtonPoint(ShowButton));
        return;
    }
    if (ButtonShownPressed(MenuButton)) {
        MenuStep();
        return;
    }
    if (ButtonShownPressed(RearrangeButton)) {
        RearrangeStep();
        return;
    }
    // Only waits with no overlay or rearrangement get this far, so closing a menu opened during
    // the show does not count as entering the show's wait anew.
    const bool wasShowWindow = InShowWindow_;
    InShowWindow_ = MessageColour() == Brown;
    switch (MessageColour()) {
    case Blue:
        // Blue stands for three different waits: fewer than four crib cards means laying away, and
        // after that the pressed PLAY A CARD button tells a card choice from the start of a turn.
        if (NumCribCards < 4) {
            LayAwayStep();
        } else if (ButtonShownPressed(PlayCardButton)) {
            CardChoiceStep();
        } else {
            TurnStep();
        }
        break;
    case Brown:
        if (!wasShowWindow) {
            ShowWindowStep(); // at the first poll; later ones may be the pause after it
        }
        break;
    default:
        headless::SavePng((ArtifactsDir() / "games-unknown-wait.png").string());
        ADD_FAILURE() << "a wait with message colour " << MessageColour() << " InGame " << InGame
                      << " NewSession " << NewSession << " cards " << NumPlayerCards << "/"
                      << TNumPlayerCards << " crib " << NumCribCards << " at " << headless::NowMs();
        // Nothing here can answer such a wait, so the exception ends the run; PlayGames catches it
        // and reports the seed.
        throw ScriptEnded{"an unknown wait"};
    }
}

// The SHOW, MENU and REARRANGE CARDS buttons that every wait offers, now and then.
bool GameUser::Extras(const std::string &Wait, bool MayRearrange) {
    // Returns true when it has clicked, and the caller must then return at once, or two clicks
    // would fall on one wait. Once enough games have ended, every wait that comes here leads to
    // EXIT GAME.
    if (GamesEnded >= GamesToPlay_) {
        Intent_ = MenuIntent::Exit;
        OpenMenu(Wait);
        return true;
    }
    if (Chance(0.04)) {
        Seen["show table: " + Wait]++;
        BeforeOverlay_ = TableWithoutButtonRow();
        Click(ButtonPoint(ShowButton));
        return true;
    }
    if (Chance(0.04)) {
        const double r = Rng_.Fraction();
        // One draw split in three: 15% start a new game, 30% switch the sound and 55% just close
        // the menu again.
        Intent_ = r < 0.15 ? MenuIntent::NewGame : r < 0.45 ? MenuIntent::Sound : MenuIntent::Close;
        OpenMenu(Wait);
        return true;
    }
    if (MayRearrange && Chance(0.04)) {
        // Until the crib is full the fan is PlayerCards; during the play it is TPlayerCards, which
        // shrinks as cards are played.
        if (NumCribCards < 4) {
            StartRearranging(PlayerCards, NumPlayerCards, Wait);
        } else {
            StartRearranging(TPlayerCards, TNumPlayerCards, Wait);
        }
        return true;
    }
    if (Chance(0.01)) {
        const TableButton b = static_cast<TableButton>(Pick(6) - 1);
        ClickRefused(ButtonPoint(b), "right button", 2);
        return true;
    }
    return false;
}

// Intent_ has to be set before this is called. The picture is taken before the click, while the
// menu does not yet cover the table.
void GameUser::OpenMenu(const std::string &Wait) {
    MenuWait_ = Wait;
    BeforeOverlay_ = TableWithoutButtonRow();
    Click(ButtonPoint(MenuButton));
}

void GameUser::MenuStep() {
    const Point rows = {XPlayB, YPlayB + 17};
    switch (Intent_) {
    case MenuIntent::Close: {
        Seen["menu closed: " + MenuWait_]++;
        const std::vector<unsigned char> before = BeforeOverlay_;
        Expect([before] {
            EXPECT_EQ(TempBuf, nullptr);
            EXPECT_TRUE(TableWithoutButtonRow() == before) << "the menu left a mark";
        });
        Click(ButtonPoint(MenuButton));
        break;
    }
    case MenuIntent::Sound: {
        Seen[Tone ? "sound off" : "sound on"]++;
        // The sound is either off, with Tone at 0, or on at 2200, so the expected value is the
        // other of the two.
        const int expected = Tone ? 0 : 2200;
        Expect([expected] { EXPECT_EQ(Tone, expected); });
        PendingAtWaitOnly_ = true;
        // The menu stays open after this row, so a further intent is needed: half the time the
        // sound is switched again, otherwise the menu is closed.
        Intent_ = Chance(0.5) ? MenuIntent::Sound : MenuIntent::Close;
        Click(MenuRowPoint(rows.x, rows.y, SoundRow));
        break;
    }
    case MenuIntent::NewGame:
        Seen["new game: " + MenuWait_]++;
        // NewSession back at 0 with no games won, no points on either side and six cards in hand
        // shows that the click was taken and the new session has dealt.
        Expect([] {
            EXPECT_EQ(NewSession, 0);
            EXPECT_EQ(GamesWon, 0);
            EXPECT_EQ(PTotScore + HTotScore, 0);
            EXPECT_EQ(NumPlayerCards, 6) << "the new session's first hand";
        });
        PendingAtWaitOnly_ = true;
        Ledger_.NewGameChosen();
        Click(MenuRowPoint(rows.x, rows.y, NewGameRow));
        break;
    case MenuIntent::Exit:
        Seen["exit game"]++;
        Click(MenuRowPoint(rows.x, rows.y, ExitRow));
        break;
    }
}

void GameUser::StartRearranging(int *Hand, int NumCards, const std::string &Wait) {
    Seen["rearrange: " + Wait]++;
    RearrangeHand_ = Hand;
    RearrangeExpected_.assign(Hand, Hand + NumCards + 1);
    RearrangeClicks_.clear();
    const int swaps = Pick(2);
    for (int i = 0; i < swaps; i++) {
        // Both positions may be the same, which clicks one card twice and must change nothing.
        // Picks of 1 and 3 turn A, B, C into C, B, A, and the list of clicks becomes 1, 3, 0.
        const int a = Pick(NumCards), b = Pick(NumCards);
        RearrangeClicks_.insert(RearrangeClicks_.end(), {a, b});
        std::swap(RearrangeExpected_[a], RearrangeExpected_[b]);
    }
    RearrangeClicks_.push_back(0);
    Click(ButtonPoint(RearrangeButton));
}

void GameUser::RearrangeStep() {
    // The closing 0 has already been clicked, so a button still pressed now means that the
    // rearrangement did not end.
    if (RearrangeClicks_.empty()) {
        ADD_FAILURE() << "REARRANGE CARDS still pressed";
        throw ScriptEnded{"rearranging"};
    }
    // An aside is taken only while a card click is still to come, also between the two cards of a
    // swap; the remaining clicks wait in the list until the overlay is closed.
    if (RearrangeClicks_.size() > 1 && Extras("rearranging", false)) {
        return;
    }
    const int target = RearrangeClicks_.front();
    RearrangeClicks_.erase(RearrangeClicks_.begin());
    if (target != 0) {
        Click(CardPoint(target));
        return;
    }
    int *hand = RearrangeHand_;
    const std::vector<int> expected = RearrangeExpected_;
    Expect([hand, expected] {
        const int n = static_cast<int>(expected.size()) - 1;
        EXPECT_EQ(std::vector<int>(hand + 1, hand + n + 1),
                  std::vector<int>(expected.begin() + 1, expected.end()));
    });
    PendingAtWaitOnly_ = true;
    Click(ButtonPoint(RearrangeButton));
}

void GameUser::LayAwayStep() {
    const bool started = ButtonShownPressed(LayAwayButton);
    const std::string wait = started ? "laying away" : "before LAY AWAY CARDS";
    if (Extras(wait, true)) {
        return;
    }
    if (!started) {
        if (Chance(0.1)) {
            ClickRefused(CardPoint(Pick(NumPlayerCards)), "card before LAY AWAY CARDS");
        } else {
            Click(ButtonPoint(LayAwayButton));
        }
        return;
    }
    int k = Pick(NumPlayerCards);
    if (NumPlayerCards == 6 && Chance(0.8)) {
        // Taking the first card closes the gap, so the cards behind it move down one place. For
        // positions 2 and 5, the click on 2 brings the second card to 4.
        LayAwaySecond_ = GoodLayAway().second - 1; // its place once the first has gone
        k = GoodLayAway().first;
    } else if (NumPlayerCards == 5 && LayAwaySecond_ > 0 && Chance(0.9)) {
        k = LayAwaySecond_;
    }
    // Kept while the first card goes and cleared once the second is chosen.
    LayAwaySecond_ = NumPlayerCards == 6 ? LayAwaySecond_ : 0;
    // Copied before the click, because by the time the check runs the hand and the crib have
    // changed.
    const int card = PlayerCards[k], cards = NumPlayerCards, crib = NumCribCards;
    Seen["card laid away"]++;
    Expect([card, cards, crib] {
        EXPECT_EQ(NumPlayerCards, cards - 1);
        EXPECT_EQ(NumCribCards, crib + 1);
        EXPECT_EQ(CribCards[crib + 1], card);
    });
    Click(CardPoint(k));
}

void GameUser::TurnStep() {
    // Marks that no card choice is under way, so the next CardChoiceStep notes the number of cards
    // afresh.
    CallEntryCards_ = -1;
    if (Extras("the player's turn", TNumPlayerCards > 1)) {
        return;
    }
    // GO is open to the player only while the house still has cards and has not said GO itself.
    const bool goAllowed = HouseGo == 0 && TNumHouseCards != 0;
    bool fits = false;
    for (int i = 1; i <= TNumPlayerCards; i++) {
        fits = fits || Fits(TPlayerCards[i]);
    }
    if (!goAllowed && Chance(0.1)) {
        ClickRefused(ButtonPoint(GoButton),
                     HouseGo ? "GO after HOUSE GO" : "GO, house out of cards");
    } else if (goAllowed && (!fits || Chance(0.08))) {
        // Now and then the player says GO with a card that fits, which the game must accept.
        Seen[fits ? "go holding a card that fits" : "go"]++;
        Expect([] { EXPECT_EQ(PlayerGo, 1); });
        Click(ButtonPoint(GoButton));
    } else {
        // Also the way on when nothing fits but GO is not allowed: PLAY A CARD opens the choice,
        // and a second click on it ends the turn with the point earned.
        Click(ButtonPoint(PlayCardButton));
    }
}

void GameUser::CardChoiceStep() {
    if (CallEntryCards_ < 0) {
        CallEntryCards_ = TNumPlayerCards;
    }
    // Fewer cards than at the start of the choice means that one has been played in this turn.
    const bool played = TNumPlayerCards < CallEntryCards_;
    // The first card is always open. More may follow only when the house has said GO or has no
    // cards left; otherwise the turn passes after one.
    const bool mayPlay = !played || HouseGo == 1 || TNumHouseCards == 0;
    if (Extras("choosing a card", TNumPlayerCards > 1)) {
        return;
    }
    std::vector<int> fitting, tooBig;
    for (int i = 1; i <= TNumPlayerCards; i++) {
        (Fits(TPlayerCards[i]) ? fitting : tooBig).push_back(i);
    }
    // Picks at random from a list that must not be empty; each caller tests that first.
    auto any = [this](const std::vector<int> &v) {
        return v[Pick(static_cast<int>(v.size())) - 1];
    };
    if (!tooBig.empty() && Chance(0.15)) {
        ClickRefused(CardPoint(any(tooBig)), "card past 31");
        return;
    }
    if (!mayPlay && !fitting.empty() && Chance(0.1)) {
        ClickRefused(CardPoint(any(fitting)), "second card, house in the series");
        return;
    }
    if (!played && TNumHouseCards > 0 && HouseGo == 0 && CountTot < 31 && Chance(0.04)) {
        ClickRefused(ButtonPoint(PlayCardButton), "PLAY A CARD before a card");
        return;
    }
    if (played && HouseGo == 0 && TNumHouseCards != 0 && Chance(0.05)) {
        ClickRefused(ButtonPoint(GoButton), "GO after a card");
        return;
    }
    if (TNumHouseCards == 0 && TNumPlayerCards > 0 && Chance(0.08)) {
        ClickRefused(ButtonPoint(PlayCardButton), "PLAY A CARD, cards left, house out");
        return;
    }

    if (mayPlay && !fitting.empty()) {
        int k = any(fitting);
        if (Chance(0.85)) {
            for (int i : fitting) {
                // Starts from a random fitting card and changes only for a strictly better one, so
                // a tie with that card leaves it chosen.
                k = PlayWorth(TPlayerCards[i]) > PlayWorth(TPlayerCards[k]) ? i : k;
            }
        }
        const int card = TPlayerCards[k], cards = TNumPlayerCards, count = CountTot;
        const int series = Num31Cnts;
        Seen[played ? "another card" : "card played"]++;
        Expect([this, card, cards, count, series] {
            EXPECT_EQ(TNumPlayerCards, cards - 1);
            const int reached = count + Convert10ToActualValue(card);
            // With the house out of cards, a card after which none of the others fits closes the
            // series at once. At 20 a ten makes 30; with a four and an eight left, giving 34 and
            // 38, the count goes back to 0 and Num31Cnts rises by one.
            if (TNumHouseCards == 0 && Num31Cnts == series + 1) {
                // None of the cards left fitted: the series started again from 0.
                Seen["series restarted, house out of cards"]++;
                EXPECT_EQ(CountTot, 0);
                for (int i = 1; i <= TNumPlayerCards; i++) {
                    EXPECT_GT(reached + Convert10ToActualValue(TPlayerCards[i]), 31);
                }
            } else {
                EXPECT_EQ(Num31Cnts, series);
                EXPECT_EQ(CountArray[NumCountEntries], card);
                EXPECT_EQ(CountTot, reached);
            }
        });
        Click(CardPoint(k));
        return;
    }
    if (!played && TNumHouseCards != 0 && HouseGo == 0 && CountTot < 31) {
        Seen["go in the card choice"]++;
        Expect([] { EXPECT_EQ(PlayerGo, 1); });
        Click(ButtonPoint(GoButton));
        return;
    }

    // PLAY A CARD ends the turn, with what the end of the series earns.
    int points = 0;
    bool reset = false;
    if (TNumHouseCards == 0) {
        // One point for the last card or for a GO, two when the series stands at 31 exactly: a
        // seven on 24 earns 2, the same seven on 20 earns 1.
        points = CountTot == 31 ? 2 : 1;
        Seen[points == 2 ? "player's last card at 31" : "player's last card"]++;
    } else if (HouseGo == 1) {
        points = CountTot == 31 ? 2 : 1;
        reset = true;
        Seen[points == 2 ? "player's 31 after HOUSE GO" : "player's go point"]++;
    } else if (CountTot == 31) {
        points = 2;
        reset = true;
        Seen["player's 31"]++;
    }
    const int total = PTotScore, series = Num31Cnts;
    // With none of the three cases above, the turn passes to the house: the score, the count of
    // series and HouseGo must show that nothing was earned or restarted.
    Expect([points, reset, total, series] {
        EXPECT_EQ(PTotScore, total + points);
        EXPECT_EQ(Num31Cnts, series + (reset ? 1 : 0));
        EXPECT_EQ(HouseGo, 0);
        if (reset) {
            EXPECT_EQ(CountTot, 0);
        }
    });
    Click(ButtonPoint(PlayCardButton));
}

void GameUser::ShowWindowStep() {
    if (GamesEnded >= GamesToPlay_) {
        Intent_ = MenuIntent::Exit;
        OpenMenu("the show");
        return;
    }
    // 15% open the show table, 10% open and close the menu, 5% start a new game and 5% try MENU
    // with the right button. In the remaining 65% nothing is clicked and the show is left to run.
    const double r = Rng_.Fraction();
    if (r < 0.15) {
        Seen["show table: the show"]++;
        BeforeOverlay_ = TableWithoutButtonRow();
        Click(ButtonPoint(ShowButton));
    } else if (r < 0.3) {
        Intent_ = r < 0.25 ? MenuIntent::Close : MenuIntent::NewGame;
        OpenMenu("the show");
    } else if (r < 0.35) {
        ClickRefused(ButtonPoint(MenuButton), "MENU with the right button", 2);
    }
}

void GameUser::TextModeStep() {
    // The keys are queued once for each stay in text mode; without the flag every poll would add
    // them again.
    if (!TextKeysQueued_) {
        headless::QueueKeys(headless::NowMs(), "ab\n\n");
        TextKeysQueued_ = true;
    }
}

struct GamesRun {
    std::map<std::string, int> Seen;
    int Games = 0;
    std::vector<std::pair<unsigned long, unsigned>> Tones; // when, frequency
    int ExpertLayAways = 0; // lay-aways of the house checked against the best net
};

// At the expert level the house's two crib cards are a lay-away of the best net for its six.
class ExpertLayAwayCheck {
  public:
    explicit ExpertLayAwayCheck(int &Checked) : Checked_(Checked) {}
    void Poll() {
        if (NumCribCards != 2 || NumHouseCards != 4 ||
            (CribCards[1] == Crib_[0] && CribCards[2] == Crib_[1])) {
            return;
        }
        Crib_[0] = CribCards[1];
        Crib_[1] = CribCards[2];
        const int Six[7] = {
            0,           HouseCards[1], HouseCards[2], HouseCards[3], HouseCards[4], CribCards[1],
            CribCards[2]};
        const bool HouseDealsHand = WhoDeals() == Dealer::House;
        const std::vector<LayAwayValue> Values = RankLayAways(Six, HouseDealsHand);
        for (const LayAwayValue &Value : Values) {
            // The pairs are compared smallest card first, since the crib may hold the two cards in
            // either order. What must agree is the net points, so any lay-away that ties with the
            // best is accepted.
            if (std::minmax(Value.Discard[1], Value.Discard[2]) ==
                std::minmax(CribCards[1], CribCards[2])) {
                EXPECT_EQ(NetPoints(Value, HouseDealsHand),
                          NetPoints(Values.front(), HouseDealsHand))
                    << "the house laid away no lay-away of the best net";
            }
        }
        Checked_++;
    }

  private:
    int &Checked_;
    int Crib_[2] = {};
};

GamesRun PlayGames(unsigned Seed, int Games, Level AtLevel = Level::Standard) {
    headless::Reset();
    RunFolder folder;
    // The clock's start depends on the seed alone, so a run can be repeated exactly: seed 5 begins
    // at 1,700,039,595.
    headless::SetEpochSeconds(1'700'000'000L + Seed * 7919L);
    headless::SetTimeLimitMs(6UL * 3600 * 1000);
    RecordLedger ledger;
    GameUser user(Seed, Games, ledger);
    int ExpertLayAways = 0;
    ExpertLayAwayCheck LayAways(ExpertLayAways);
    // The callback refers to this function's local objects, which is why it is removed as soon as
    // the program has ended. GameUser comes last, so the ledger and the lay-away check see the
    // state before its click changes anything.
    headless::SetPollCallback([&] {
        if (AtLevel == Level::Expert) { // chosen before NEW GAME, which takes it
            GameOptions.level = ThisSession.level = Level::Expert;
            LayAways.Poll();
        }
        ledger.Poll();
        user.Poll();
    });
    headless::QueueKey(0, ' '); // the title page's key
    // Stays at -1 when a ScriptEnded cuts the run short, so the status check below fails as well.
    int status = -1;
    try {
        const support::ProgramEnd end = support::RunProgram();
        if (end.How == support::ProgramEnd::Starved) {
            ADD_FAILURE() << "seed " << Seed << ": the game starved at " << end.AtMs << " ms";
        }
        status = end.Status;
    } catch (const ScriptEnded &e) {
        ADD_FAILURE() << "seed " << Seed << ": " << e.After;
    }
    headless::SetPollCallback(nullptr);
    std::free(TempBuf); // the menu's saved area, held at EXIT GAME
    TempBuf = nullptr;
    EXPECT_EQ(status, 0) << "seed " << Seed;
    EXPECT_GE(user.GamesEnded, Games) << "seed " << Seed;
    Record counted;
    EXPECT_EQ(ReadRecordFile(counted), RecordState::Read);
    EXPECT_EQ(EncodeRecord(counted), EncodeRecord(ledger.Expected()))
        << "seed " << Seed << ": the statistics file is not the record of the games played";

    // No tone while the sound was off.
    for (const auto &t : headless::Tones()) {
        // Finds the first setting later than the tone; the one before it was in force. With
        // settings at 0 (2200), 5000 (0) and 9000 (2200), a tone at 7000 finds 9000, steps back to
        // the 0 and fails.
        auto setting =
            std::upper_bound(user.ToneSetting.begin(), user.ToneSetting.end(), t.startMs,
                             [](unsigned long at, const auto &s) { return at < s.first; });
        EXPECT_EQ((setting - 1)->second, 2200)
            << "seed " << Seed << ": a tone of " << t.frequency << " Hz at " << t.startMs;
    }
    // These are globals that outlive the run: left alone, the expert level would carry over into
    // the next standard game.
    GameOptions = Options{};
    ThisSession = Session{};
    std::vector<std::pair<unsigned long, unsigned>> Tones;
    for (const auto &t : headless::Tones()) {
        Tones.emplace_back(t.startMs, t.frequency);
    }
    return {user.Seen, user.GamesEnded, Tones, ExpertLayAways};
}

TEST(WholeGames, ScriptedUserPlaysThemToTheEndThroughEveryHotArea) {
    std::map<std::string, int> seen;
    int games = 0;
    for (unsigned seed = 1; seed <= 12; seed++) {
        GamesRun run = PlayGames(seed, 2);
        for (const auto &[what, n] : run.Seen) {
            seen[what] += n;
        }
        games += run.Games;
        // A failed seed ends the series, so its messages are not buried under those of later ones.
        if (HasFailure()) {
            break;
        }
    }
    std::string summary;
    for (const auto &[what, n] : seen) {
        summary += "  " + what + ": " + std::to_string(n) + "\n";
    }
    std::printf("%d games\n%s", games, summary.c_str());
    const char *required[] = {
        "card laid away",
        "card played",
        "another card",
        "go",
        "go holding a card that fits",
        "player's 31",
        "player's go point",
        "player's last card",
        "house 31",
        "house's last card",
        "player won",
        "house won",
        "refused: card past 31",
        "refused: second card, house in the series",
        "refused: GO after HOUSE GO",
        "refused: card before LAY AWAY CARDS",
        "refused: right button",
        "rearrange: before LAY AWAY CARDS",
        "rearrange: laying away",
        "rearrange: the player's turn",
        "rearrange: choosing a card",
        "show table: before LAY AWAY CARDS",
        "show table: laying away",
        "show table: rearranging",
        "show table: the player's turn",
        "show table: choosing a card",
        "show table: the show",
        "menu closed: laying away",
        "menu closed: choosing a card",
        "menu closed: the show",
        "sound off",
        "sound on",
        "new game: laying away",
        "new game: choosing a card",
        "new game: the show",
        "exit game",
    };
    for (const char *what : required) {
        // A name that never came up is created here with 0, and so fails like any other.
        EXPECT_GT(seen[what], 0) << "no game went through: " << what;
    }
}

TEST(WholeGames, AtTheExpertLevelAGameRepeatsForItsSeed) {
    const GamesRun First = PlayGames(5, 1, Level::Expert);
    EXPECT_GE(First.Games, 1);
    EXPECT_GE(First.ExpertLayAways, 3) << "the house laid away by the best net in every hand";
    // The map is const here, so at is used; it throws if no card was ever played.
    EXPECT_GT(First.Seen.at("card played"), 0);
    const GamesRun Again = PlayGames(5, 1, Level::Expert);
    EXPECT_EQ(Again.Tones, First.Tones) << "the same seed, the same game, tone for tone";
    EXPECT_EQ(Again.Seen, First.Seen);
    // The same seed again without the expert level, run last to show too that the level does not
    // linger from the runs before it.
    const GamesRun Standard = PlayGames(5, 1);
    EXPECT_EQ(Standard.ExpertLayAways, 0);
    EXPECT_NE(Standard.Tones, First.Tones) << "the level changes the house's game";
}

} // namespace
