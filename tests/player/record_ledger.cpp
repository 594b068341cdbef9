// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "record_ledger.h"

#include "harness.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "display/layout.h"
#include "house/advise.h"
#include "platform/font8x8.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace playertest {

namespace {

// Builds a record of the player's games from the game's globals and the pixels of its message row.
// Poll drives it: a new deal opens a hand, the lay-away completes its six cards, each rise of the
// player's total goes to hand, crib or pegging, and a win adds the whole game to the counts. The
// steps inside Poll depend on their order, since each uses what the one before has stored in the
// last hand of Game_.
constexpr int Blue = 1, Brown = 6;

// Whether the message row shows this label of the show, blue on brown, at XMsgB + Dx.
bool LabelShown(const std::string &Text, int Dx) {
    if (MessageColour() != Brown) {
        return false;
    }
    for (size_t i = 0; i < Text.size(); i++) {
        const unsigned char *Glyph = platform::Glyph8x8(static_cast<unsigned char>(Text[i]));
        for (int Row = 0; Row < 8; Row++) {
            for (int Column = 0; Column < 8; Column++) {
                const bool Lit = Glyph[Row] >> (7 - Column) & 1;
                const int x = XMsgB + Dx + 8 * static_cast<int>(i) + Column, y = YMsgB + 4 + Row;
                // Both ways count: a lit pixel must be blue and an unlit one must not be, so a
                // longer or different text fails too. Bit 7 of a glyph row is its leftmost pixel.
                if (Lit != (ColourAt(x, y) == Blue)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool PlayerHandShown() {
    return LabelShown("  PLAYER HAND   ", 8);
}

bool CribShown() {
    return LabelShown("   CRIB HAND   ", 8);
}

BestCount Shown(const int *Cards) {
    // Points start at 0 because Poll reads a negative count as not shown yet; a hand that scores
    // nothing stays at 0.
    BestCount Count{0, {Cards[1], Cards[2], Cards[3], Cards[4], StarterCard}};
    return Count;
}

void KeepIfBetter(BestCount &Best, const BestCount &Count) {
    // On a tie the earlier hand stays.
    if (Count.Points > Best.Points) {
        Best = Count;
    }
}

// How far the lay-away was from the adviser's best: the nets of its best row and of the row
// laid away.
std::int64_t Gap(const int *Six, bool PlayerDeals) {
    const std::vector<LayAwayValue> Rows = AdviseLayAway(Six, PlayerDeals);
    for (const LayAwayValue &Row : Rows) {
        // Compares the two discards without regard to order, so 9 and 5 match 5 and 9. Six[5] and
        // Six[6] must already hold the cards laid away, which Poll sees to.
        if (std::minmax(Row.Discard[1], Row.Discard[2]) == std::minmax(Six[5], Six[6])) {
            return NetPoints(Rows.front(), PlayerDeals) - NetPoints(Row, PlayerDeals);
        }
    }
    ADD_FAILURE() << "the cards laid away are not among the six";
    return 0;
}

} // namespace

void RecordLedger::NewGameChosen() {
    NewGameChosen_ = true;
    // The click is taken at the next read, so chosen at read 40 this holds 41, and Poll accepts
    // the deal from read 42 on.
    ChosenAtRead_ = headless::MouseReads() + 1;
}

void RecordLedger::NewHand() {
    NewGameChosen_ = false;
    if (PTotScore == 0 && HTotScore == 0) { // a game's first hand
        // Must come before Played_ changes: Abandon counts the old game under the level it was
        // begun at, and empties Game_.
        if (InProgress_) {
            Abandon();
        }
        InProgress_ = true;
        Played_ = ThisSession.level;
    }
    Hand Dealt;
    std::copy(PlayerCards + 1, PlayerCards + 7, Dealt.Six + 1);
    Dealt.PlayerDeals = WhoDeals() == Dealer::Player;
    Game_.push_back(Dealt);
}

void RecordLedger::Abandon() {
    // Only the game is counted; the points and lay-aways of its hands are dropped.
    RecordOf(Counts_, Played_).Abandoned++;
    InProgress_ = false;
    Game_.clear();
}

void RecordLedger::Score(int Points) {
    // Game_ must not be empty here; Poll checks that before calling.
    Hand &Now = Game_.back();
    if (PlayerHandShown()) {
        Now.Hand += Points;
        Now.ShownHand.Points += Points;
    } else if (CribShown()) {
        Now.Crib += Points;
        Now.ShownCrib.Points += Points;
    } else {
        Now.Pegging += Points;
    }
}

void RecordLedger::Poll() {
    if (!headless::InGraphicsMode() || InGame == 0) {
        // Keeps the total current outside play, so a change made there is not taken for points
        // later.
        LastTotal_ = PTotScore;
        return;
    }
    const bool Dealt = NumPlayerCards == 6 && NumCribCards == 2 && WhoDeals() != Dealer::None;
    const bool NewGameDealt = NewGameChosen_ && headless::MouseReads() > ChosenAtRead_;
    // The same six cards in another order are no new deal, since the player may rearrange them.
    // Only a chosen new game makes equal cards count again.
    if (Dealt && headless::AtMouseRead() &&
        (NewGameDealt || Game_.empty() ||
         !std::is_permutation(PlayerCards + 1, PlayerCards + 7, Game_.back().Six + 1))) {
        NewHand();
    }
    if (InProgress_ && !Game_.empty()) {
        Hand &Now = Game_.back();
        if (!Now.LaidAway && NumPlayerCards == 4 && NumCribCards == 4) {
            Now.LaidAway = true;
            std::copy(PlayerCards + 1, PlayerCards + 5, Now.Six + 1); // the two laid away last
            Now.Six[5] = CribCards[3];
            Now.Six[6] = CribCards[4];
        }
        // Runs before Score, which adds to this count: the label sets it to 0, then a hand of 12
        // brings it to 12.
        if (Now.LaidAway && Now.ShownHand.Points < 0 && PlayerHandShown()) {
            Now.ShownHand = Shown(PlayerCards);
        }
        if (Now.LaidAway && Now.PlayerDeals && Now.ShownCrib.Points < 0 && CribShown()) {
            Now.ShownCrib = Shown(CribCards);
        }
        // A fall, as when a new game sets the total back to 0, is no score.
        if (Now.LaidAway && PTotScore > LastTotal_) {
            Score(PTotScore - LastTotal_);
        }
    }
    LastTotal_ = PTotScore;
    const bool Won = PlayerWins == 1 || HouseWins == 1;
    // The win flags can stay up over many polls; WinSeen_ lets only the first one count. The
    // winning points were added just above, so they are in the totals.
    if (Won && !WinSeen_ && InProgress_) {
        LevelRecord &Level = RecordOf(Counts_, Played_);
        Level.Games++;
        if (PlayerWins == 1) {
            Level.Won++;
            Level.LongestRun = std::max(Level.LongestRun, ++Level.Run);
            // The comparison adds 1 or 0: a loser at 90 is skunked, one at 91 is not.
            Level.SkunksGiven += HTotScore < 91;
        } else {
            Level.Lost++;
            Level.Run = 0;
            Level.SkunksTaken += PTotScore < 91;
        }
        for (const Hand &H : Game_) {
            if (!H.LaidAway) {
                continue;
            }
            (H.PlayerDeals ? Level.DealerHands : Level.PoneHands)++;
            (H.PlayerDeals ? Level.DealerPegging : Level.PonePegging) += H.Pegging;
            (H.PlayerDeals ? Level.DealerHand : Level.PoneHand) += H.Hand;
            Level.DealerCrib += H.Crib;
            KeepIfBetter(Level.BestHand, H.ShownHand);
            KeepIfBetter(Level.BestCrib, H.ShownCrib);
            Level.BestPegging = std::max<std::int64_t>(Level.BestPegging, H.Pegging);
            Level.LayAways++;
            const std::int64_t HandGap = Gap(H.Six, H.PlayerDeals);
            Level.GapTotal += HandGap;
            Level.RecentGaps.push_back(HandGap);
            // Keeps the latest NumRecentGaps gaps, the oldest at the front.
            if (Level.RecentGaps.size() > static_cast<size_t>(NumRecentGaps)) {
                Level.RecentGaps.erase(Level.RecentGaps.begin());
            }
        }
        InProgress_ = false;
        Game_.clear();
    }
    WinSeen_ = Won;
}

Record RecordLedger::Expected() {
    if (InProgress_) {
        Abandon();
    }
    return Counts_;
}

} // namespace playertest
