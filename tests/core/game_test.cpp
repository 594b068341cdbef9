// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Whole games through the main loop, the user's turns taken by a stand-in that clicks the real
// buttons and cards by the rules of the lay-away and the play.
#include "coretest.h"

#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/table.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "player/mouse.h"
#include "player/rearrange.h"
#include "rules/handscore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int FirstFittingCard() {
    for (int k = 1; k <= TNumPlayerCards; k++) {
        // At a count of 25 a six fits, making 31, and a seven does not.
        if (CountTot + Convert10ToActualValue(TPlayerCards[k]) <= 31) {
            return k;
        }
    }
    return 0;
}

// Counts through the game's own CountShowHand and drops the detail. The four cards and the starter
// are copied to positions 1..5 of a separate array. The default starter is read from StarterCard
// at the time of each call.
int ShowPoints(int whichHand, const int *cards, int starter = StarterCard) {
    int hand[6] = {0, cards[1], cards[2], cards[3], cards[4], starter};
    int fifteens[21], num15, entries, pairs[13], numPairs, run[6], runLen, flush[6], flushLen, nobs;
    return CountShowHand(
        whichHand, hand, 4,
        {fifteens, &num15, &entries, pairs, &numPairs, run, &runLen, flush, &flushLen, &nobs});
}

// What was seen of one hand. game is the number of games finished when it was dealt, so it is also
// the index its game gets in StandIn::games. The three flags go from false to true and never back.
struct Hand {
    int game;
    bool userDealt;
    std::vector<int> deal; // the twelve cards in the order drawn
    bool starterSeen = false, showSeen = false, cribCounted = false;
};

// Where the stand-in chooses NEW GAME from the in-game menu instead of going on.
enum class Interrupt { None, LayAway, Play };

// A finished game as it stood at the last poll before its totals were set back to 0.
struct Game {
    int playerTotal = 0, houseTotal = 0;
    bool playerWon = false, houseWon = false;
    int gamesWonBefore = 0, gamesWonAfter = 0;
};

// Plays the user's side and watches everything the game does, at every poll of the backend.
class StandIn {
  public:
    explicit StandIn(int gamesToPlay, Interrupt interrupt = Interrupt::None)
        : gamesToPlay_(gamesToPlay), interrupt_(interrupt) {}

    void Poll() {
        Observe();
        if (InWait()) {
            Act();
        }
    }

    std::vector<Hand> hands;
    std::vector<Game> games;
    int scoresSeen = 0;        // increments of a total, each with its tone sounding
    int scoresWithoutTone = 0; // increments of a total with no scoring tone sounding
    int showMismatches = 0, showsChecked = 0;
    int leadsByDealer = 0, leadsChecked = 0;
    int interruptedHand = -1;                         // the hand NEW GAME cut short
    int cribAtInterrupt = 0, unplayedAtInterrupt = 0; // how that hand stood then

  private:
    // A mouse read of a wait, after the read that took the last click: the game has acted on it
    // and waits again.
    bool InWait() {
        // With clickRead_ at 40, read counts 40 and 41 are refused and 42 is the first accepted.
        return headless::AtMouseRead() && (!clicked_ || headless::MouseReads() > clickRead_ + 1);
    }

    void Observe() {
        ObserveTotals();
        ObserveHand();
        // Updated after ObserveTotals, because EndGame needs the flags of the previous poll: by
        // the time the totals drop, the new game may have cleared them.
        lastPlayerWins_ = PlayerWins;
        lastHouseWins_ = HouseWins;
        lastGamesWon_ = GamesWon;
    }

    void ObserveTotals() {
        if (PTotScore == lastP_ && HTotScore == lastH_) {
            return;
        }
        if (PTotScore < lastP_ || HTotScore < lastH_) { // a new game has been set up
            EndGame();
        } else {
            const std::vector<headless::ToneRecord> &tones = headless::Tones();
            // The newest tone counts as sounding while its record has no duration yet, and it must
            // have begun at this very millisecond. A total that changes before or after its tone
            // starts is counted as scored without one.
            const bool sounding = !tones.empty() && tones.back().frequency == 2200 &&
                                  tones.back().durationMs == 0 &&
                                  tones.back().startMs == headless::NowMs();
            (sounding ? scoresSeen : scoresWithoutTone)++;
        }
        lastP_ = PTotScore;
        lastH_ = HTotScore;
    }

    // The totals are already back at 0 here, so the result comes from the values of the last poll.
    // The wins at the end of this game become the starting wins of the next.
    void EndGame() {
        Game game;
        game.playerTotal = lastP_;
        game.houseTotal = lastH_;
        game.playerWon = lastPlayerWins_ == 1;
        game.houseWon = lastHouseWins_ == 1;
        game.gamesWonBefore = gamesWonAtStart_;
        game.gamesWonAfter = lastGamesWon_;
        games.push_back(game);
        gamesWonAtStart_ = lastGamesWon_;
        EXPECT_EQ(PTotScore + HTotScore, 0) << "a new game starts from 0";
    }

    void ObserveHand() {
        if (InGame == 0) {
            return; // the title page: the cards are those of an earlier run
        }
        // NumUsedCards stays at 12 or more through many polls of a hand, so a new one is told by
        // its first twelve draws differing from those recorded last.
        if (NumUsedCards >= 12 && (hands.empty() || !std::equal(UsedCardArray, UsedCardArray + 12,
                                                                hands.back().deal.begin()))) {
            hands.push_back({static_cast<int>(games.size()), PlayerDeals == 1,
                             std::vector<int>(UsedCardArray, UsedCardArray + 12)});
            // These belong to one hand and must be cleared with it, or the next hand's lead and
            // show would go unnoticed.
            leadChecked_ = showStartSeen_ = false;
        }
        if (hands.empty()) {
            return;
        }
        Hand &hand = hands.back();
        // The thirteenth draw of a hand is its starter.
        hand.starterSeen = hand.starterSeen || NumUsedCards == 13;
        // The lead is judged once a hand, as soon as a card has been laid and while Num31Cnts is
        // still 0.
        if (!leadChecked_ && NumCountEntries >= 1 && Num31Cnts == 0) {
            const int *nonDealer = hand.userDealt ? HouseCards : PlayerCards;
            leadsChecked++;
            // A search that ends at position 5 has not found the first card among the non-dealer's
            // four, and adds 1 as a lead by the dealer.
            leadsByDealer +=
                std::find(nonDealer + 1, nonDealer + 5, CountArray[1]) == nonDealer + 5;
            leadChecked_ = true;
        }
        // Colour 6 in the corner of the message box is taken as the sign of the show.
        const bool showing = getpixel(XMsgB + 1, YMsgB + 1) == 6;
        hand.showSeen = hand.showSeen || showing;
        // The totals at the first sight of the show are the base for what it should add, so they
        // are taken once and before its points arrive.
        if (showing && !showStartSeen_) {
            showStartSeen_ = true;
            showStartP_ = PTotScore;
            showStartH_ = HTotScore;
        }
        // The dealer flag no longer matching the one noted at the deal, with the show still on the
        // screen, marks the crib's count.
        if (showing && !hand.cribCounted && (PlayerDeals == 1) != hand.userDealt) {
            hand.cribCounted = true;
            // Once a side has won, the totals need not reach the full sums, so nothing is expected
            // of them.
            if (PlayerWins == 0 && HouseWins == 0) {
                CheckShowPoints(hand);
            }
            if (!pictureSaved_) {
                headless::SavePng((support::ArtifactsDir() / "game_show.png").string());
                pictureSaved_ = true;
            }
        }
    }

    // Called during the crib's count: its points may still be on their way to the total.
    void CheckShowPoints(const Hand &hand) {
        // The dealer gets the crib on top of the hand. If the user dealt, the show began at 30 to
        // 41, the hands count 8 and 6 and the crib 4, the totals must become 30 + 8 + 4 = 42 and
        // 41 + 6 = 47.
        const int crib = ShowPoints(2, CribCards);
        const int player = ShowPoints(3, PlayerCards) + (hand.userDealt ? crib : 0);
        const int house = ShowPoints(1, HouseCards) + (hand.userDealt ? 0 : crib);
        pendingP_ = showStartP_ + player;
        pendingH_ = showStartH_ + house;
        checkPending_ = true;
    }

    // Compares once, at the wait after the show, when the points have arrived. Clearing the flag
    // keeps later polls of the same wait from counting the show again; a show wrong for both sides
    // still adds one mismatch.
    void CheckPendingShow() {
        if (checkPending_) {
            showMismatches += PTotScore != pendingP_ || HTotScore != pendingH_;
            showsChecked++;
            checkPending_ = false;
        }
    }

    // The order of the cases matters. Interrupting and leaving are tried before the lay-away and
    // the play, so that a hand to be abandoned gets no further turn.
    void Act() {
        if (InGame == 0) {
            ClickMenuRow(0); // NEW GAME on the title page
            return;
        }
        if (NumPlayerCards == 4 && TNumPlayerCards == 0 && TNumHouseCards == 0 &&
            !support::ButtonShownPressed(PlayCardButton)) {
            CheckPendingShow(); // the wait after the show
            // While games remain no click is given here and the game has to go on unaided. After
            // the last one control falls through to Leave.
            if (static_cast<int>(games.size()) < gamesToPlay_) {
                return;
            }
        }
        if (InterruptNow()) {
            ChooseNewGame();
        } else if (static_cast<int>(games.size()) >= gamesToPlay_ ||
                   (interruptedHand >= 0 && static_cast<int>(hands.size()) > interruptedHand + 1)) {
            Leave();
        } else if (NumPlayerCards > 4) {
            // Six cards, or five after the first is laid away, mean that the lay-away is not
            // finished.
            LayAway();
        } else if (support::ButtonShownPressed(PlayCardButton)) {
            ChooseCards();
        } else {
            TakeTurn();
            // The turn's button is not down, so the next call of ChooseCards opens a new turn.
            choosing_ = false;
        }
    }

    bool InterruptNow() const {
        if (interruptedHand >= 0) {
            return false;
        }
        // Five cards is the middle of the lay-away, one card gone and one to go. In the play one
        // to three cards must be left, so the user has laid at least one and the hand is not over.
        return (interrupt_ == Interrupt::LayAway && NumPlayerCards == 5) ||
               (interrupt_ == Interrupt::Play && NumPlayerCards == 4 && TNumPlayerCards > 0 &&
                TNumPlayerCards < 4);
    }

    void ChooseNewGame() {
        // Takes two waits: the first click opens the menu, and a later call finds its button down
        // and chooses the row.
        if (!support::ButtonShownPressed(MenuButton)) {
            ClickButton(MenuButton);
            return;
        }
        // Noted before the click that abandons the hand, so the test can compare it with what is
        // left at the end.
        interruptedHand = static_cast<int>(hands.size()) - 1;
        cribAtInterrupt = NumCribCards;
        unplayedAtInterrupt = TNumPlayerCards + TNumHouseCards;
        ClickMenuRow(0);
    }

    void Leave() {
        if (!support::ButtonShownPressed(MenuButton)) {
            ClickButton(MenuButton);
        } else {
            // The keys go in before the click, since after it the program may run to its end
            // without another chance to answer.
            headless::QueueKeys(headless::NowMs(), "AB\n\n"); // initials, should they be asked
            ClickMenuRow(4);                                  // EXIT GAME
        }
    }

    void LayAway() {
        if (!support::ButtonShownPressed(LayAwayButton)) {
            ClickButton(LayAwayButton);
            // The button click is only queued, so all six cards are still in their places while
            // the pair is chosen.
            ChooseKeep();
        } else if (NumPlayerCards == 6) {
            ClickCard(layAway_[0]);
        } else {
            // For a pair 2 and 5, laying away position 2 brings the card from 5 down to 4. This
            // relies on layAway_[0] being the lower position, as ChooseKeep leaves it.
            ClickCard(layAway_[1] - 1); // the second card has moved down into the gap
        }
    }

    // The two cards whose four companions score best over every possible starter.
    void ChooseKeep() {
        // Below any possible total, so the first pair is taken even if it scores nothing; on a tie
        // the earlier pair stays.
        int best = -1;
        for (int i = 1; i <= 6; i++) {
            for (int j = i + 1; j <= 6; j++) {
                int keep[5], n = 0;
                for (int k = 1; k <= 6; k++) {
                    if (k != i && k != j) {
                        keep[++n] = PlayerCards[k];
                    }
                }
                int total = 0;
                for (int starter = 1; starter <= 52; starter++) {
                    // The six cards held cannot be the starter, which leaves 46 for each of the 15
                    // pairs. The crib's worth plays no part.
                    if (std::find(PlayerCards + 1, PlayerCards + 7, starter) == PlayerCards + 7) {
                        total += ShowPoints(3, keep, starter);
                    }
                }
                if (total > best) {
                    best = total;
                    layAway_[0] = i;
                    layAway_[1] = j;
                }
            }
        }
    }

    // Go is said only when no card fits and the house still has cards and has not said go itself.
    // Otherwise the play button is used, even without a card to lay.
    void TakeTurn() {
        if (FirstFittingCard() != 0) {
            ClickButton(PlayCardButton);
        } else if (HouseGo == 0 && TNumHouseCards != 0) {
            ClickButton(GoButton);
        } else {
            ClickButton(PlayCardButton);
        }
    }

    void ChooseCards() {
        if (!choosing_) {
            choosing_ = true;
            playedInTurn_ = false;
        }
        // One card a turn, unless the house has said go or has no cards left; then the user keeps
        // laying as long as a card fits.
        const bool mayPlay = !playedInTurn_ || HouseGo == 1 || TNumHouseCards == 0;
        const int card = FirstFittingCard();
        if (CountTot < 31 && mayPlay && card != 0) {
            playedInTurn_ = true;
            ClickCard(card);
        } else if (!playedInTurn_ && HouseGo == 0 && TNumHouseCards != 0) {
            // Reached with the play button down but nothing laid in this turn, so the turn ends as
            // a go.
            ClickButton(GoButton);
        } else {
            // A second click on the pressed button closes the turn.
            ClickButton(PlayCardButton);
        }
    }

    void Click(int x, int y) {
        coretest::ClickNow(x, y);
        clicked_ = true;
        // InWait measures from this number, so every click has to go through here.
        clickRead_ = headless::MouseReads();
    }

    void ClickButton(TableButton button) {
        const support::Point p = support::ButtonPoint(button);
        Click(p.x, p.y);
    }

    void ClickCard(int posn) {
        const Rectangle r = CardPosn(posn);
        Click((r.XB + r.XE) / 2, (r.YB + r.YE) / 2);
    }

    void ClickMenuRow(int row) {
        // Rows count from 0 at the top, so row 4 is clicked 4 * MenuDivision + 8 below YMenu.
        Click(XMenu + 40, YMenu + row * MenuDivision + 8);
    }

    int gamesToPlay_;
    Interrupt interrupt_;
    bool clicked_ = false;
    unsigned long clickRead_ = 0; // the mouse reads done when the last click was given
    // The last values are those of the previous poll; a change or a game's end is found by
    // comparing the globals with them.
    int lastP_ = 0, lastH_ = 0;
    int lastPlayerWins_ = 0, lastHouseWins_ = 0, lastGamesWon_ = 0, gamesWonAtStart_ = 0;
    bool leadChecked_ = false, showStartSeen_ = false, checkPending_ = false;
    int showStartP_ = 0, showStartH_ = 0, pendingP_ = 0, pendingH_ = 0;
    // Positions in PlayerCards, counted from 1, the lower one first.
    int layAway_[2] = {1, 2};
    // choosing_ is true while a turn's cards are being picked, playedInTurn_ once one of them has
    // been clicked.
    bool choosing_ = false, playedInTurn_ = false, pictureSaved_ = false;
};

// The program from its start, as main runs it, with the stand-in at the mouse. Returns the exit
// status, or -1 when the game starved for input.
int RunProgram(StandIn &standIn, long clockSeconds) {
    support::ResetProgramState();
    headless::Reset();
    // The clock seeds the draw of the dealer, so a given time stands for a given course of games.
    headless::SetEpochSeconds(clockSeconds);
    // Four hours, 14,400,000 ms, bound a run that would otherwise go on without end.
    headless::SetTimeLimitMs(4 * 3600 * 1000UL);
    headless::QueueKey(0, ' '); // the title page's key
    headless::SetPollCallback([&standIn] { standIn.Poll(); });
    const support::ProgramEnd end = support::RunProgram();
    if (end.How == support::ProgramEnd::Starved) {
        headless::SavePng((support::ArtifactsDir() / "game_starved.png").string());
        ADD_FAILURE() << "the game waited for nothing at " << end.AtMs << " ms, InGame " << InGame
                      << ", cards " << NumPlayerCards << "/" << TNumPlayerCards << ", house "
                      << TNumHouseCards << ", count " << CountTot;
    }
    // The callback holds a reference to the caller's StandIn and must be gone before that object
    // is.
    headless::SetPollCallback(nullptr);
    return end.Status;
}

TEST(WholeGames, EveryPointPassesThroughTheBoardAndTheDealAlternates) {
    for (long seed : {1700000000L, 1700004321L}) {
        SCOPED_TRACE("clock at " + std::to_string(seed));
        support::RunFolder folder;
        StandIn standIn(3);
        EXPECT_EQ(RunProgram(standIn, seed), 0) << "left through EXIT GAME";
        ASSERT_EQ(standIn.games.size(), 3u);
        int userWins = 0;
        for (const Game &g : standIn.games) {
            const int winner = g.playerWon ? g.playerTotal : g.houseTotal;
            const int loser = g.playerWon ? g.houseTotal : g.playerTotal;
            EXPECT_NE(g.playerWon, g.houseWon) << "exactly one side wins";
            EXPECT_GE(winner, 121);
            EXPECT_LT(loser, 121);
            EXPECT_EQ(g.gamesWonAfter - g.gamesWonBefore, g.playerWon ? 1 : 0);
            userWins += g.playerWon;
        }
        EXPECT_EQ(GamesWon, userWins);

        int pointsScored = 0;
        for (const headless::ToneRecord &t : headless::Tones()) {
            pointsScored += t.frequency == 2200 && t.durationMs == 300;
        }
        EXPECT_EQ(standIn.scoresWithoutTone, 0);
        // Equal numbers tie the two records together: a tone without a change of total, or two
        // changes under one tone, would make them differ.
        EXPECT_EQ(standIn.scoresSeen, pointsScored) << "one scoring tone per score";
        EXPECT_EQ(standIn.showMismatches, 0) << "the show pegs what the hands count";
        EXPECT_EQ(standIn.leadsByDealer, 0) << "the non-dealer leads the play";
        // Only the last hand of a game may end before its play (a jack starter winning).
        EXPECT_GE(standIn.leadsChecked, static_cast<int>(standIn.hands.size() - 4));
        for (size_t i = 1; i < standIn.hands.size(); i++) {
            const Hand &before = standIn.hands[i - 1], &hand = standIn.hands[i];
            // Neither rule has to hold across the end of a game: its last hand may stop early, and
            // the next game sets its own dealer.
            if (hand.game == before.game) {
                EXPECT_TRUE(before.starterSeen && before.cribCounted)
                    << "hand " << i << ": only a full show passes on";
                EXPECT_NE(hand.userDealt, before.userDealt) << "hand " << i;
            }
        }
        EXPECT_GE(standIn.hands.size(), 3u * 5);
        // Every hand but a game's last has its show counted in full.
        EXPECT_GE(standIn.showsChecked, static_cast<int>(standIn.hands.size() - 4));
    }
}

TEST(WholeGames, NewGameAbandonsTheHandAndStartsASession) {
    struct Case {
        const char *name;
        Interrupt where;
        bool starterSeen;
        int crib;
    };
    // In the lay-away the crib holds the house's two cards and the user's first, which makes 3. By
    // the play it has all 4 and the starter has been turned.
    const Case cases[] = {
        {"during the lay-away", Interrupt::LayAway, false, 3},
        {"during the play", Interrupt::Play, true, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::RunFolder folder;
        StandIn standIn(1, c.where);
        EXPECT_EQ(RunProgram(standIn, 1700000000L), 0);
        ASSERT_GE(standIn.interruptedHand, 0);
        ASSERT_EQ(static_cast<int>(standIn.hands.size()), standIn.interruptedHand + 2);
        const Hand &cut = standIn.hands[standIn.interruptedHand];
        EXPECT_EQ(cut.starterSeen, c.starterSeen);
        EXPECT_FALSE(cut.showSeen) << "no show for an abandoned hand";
        EXPECT_EQ(standIn.cribAtInterrupt, c.crib) << "the house lays away first";
        EXPECT_EQ(TNumPlayerCards + TNumHouseCards, standIn.unplayedAtInterrupt)
            << "no turn taken after NEW GAME";
        EXPECT_EQ(PTotScore + HTotScore, 0) << "the new session starts a game";
        EXPECT_EQ(InGame, 1);
    }
}

} // namespace
