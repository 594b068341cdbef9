// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/tally.h"

#include "core/gamestate.h"
#include "house/advise.h"

#include <algorithm>
#include <cstdio>

// Gathers the player's counts for the game in play in ThisGame and adds them to the statistics
// file when it ends. TallyGameStart and TallyHandStart open a game and a hand, TallyPoints adds to
// the sum that the hand's phase names, TallyShowCount moves the phase on, and TallyHandEnd folds
// the hand into the game. Points and counts that come outside a begun hand are ignored.
GameTally ThisGame;

namespace {

constexpr int GameHole = 121;

// A tie keeps the earlier cards. Points start at -1, so a hand worth 0 replaces the empty default,
// while one that was not turned up replaces nothing.
void Merge(BestCount &Best, const BestCount &Shown) {
    if (Shown.Points > Best.Points) {
        Best = Shown;
    }
}

void KeepRecentGap(std::vector<std::int64_t> &Recent, std::int64_t Gap) {
    Recent.push_back(Gap);
    if (Recent.size() > static_cast<size_t>(NumRecentGaps)) {
        Recent.erase(Recent.begin());
    }
}

// The file's record changed; a file that is damaged or foreign is not written over, and says so.
void Store(RecordChange Change) {
    // A RecordChange is a plain function pointer and carries no data, so the changes passed here
    // read ThisGame themselves; it must stay filled until this returns.
    if (ChangeRecordFile(Change) == RecordState::Damaged) {
        std::fprintf(stderr,
                     "%s: damaged or of another version; left as it is, this game is "
                     "not counted (STATISTICS starts the counts again)\n",
                     StatisticsFile);
    }
}

void AddFinishedGame(Record &Counts) {
    LevelRecord &Level = RecordOf(Counts, ThisGame.Played);
    AddGameResult(Level, PTotScore, HTotScore);
    AddHands(Level, ThisGame.Hands);
}

void AddAbandonedGame(Record &Counts) {
    RecordOf(Counts, ThisGame.Played).Abandoned++;
}

void AbandonGame() {
    if (ThisGame.InProgress) {
        Store(AddAbandonedGame);
    }
    ThisGame = {};
}

void KeepShownCards(BestCount &Shown, const int *Cards) {
    std::copy(Cards + 1, Cards + 5, Shown.Cards);
    Shown.Cards[4] = StarterCard;
    // From -1 to 0, so that the points of the count add up from nothing and a worthless hand is
    // still a shown one.
    Shown.Points = 0;
}

} // namespace

void TallyGameStart() {
    // A game left open is stored first, under its own level; the new one then keeps the level it
    // starts at, even if the session's changes.
    AbandonGame();
    ThisGame.InProgress = true;
    ThisGame.Played = ThisSession.level;
}

void TallyHandStart() {
    HandTally &Hand = ThisGame.ThisHand;
    Hand = {};
    Hand.Begun = ThisGame.InProgress;
    Hand.PlayerDeals = WhoDeals() == Dealer::Player;
    std::copy(PlayerCards + 1, PlayerCards + 5, Hand.Six + 1);
    Hand.Six[5] = CribCards[3]; // the house lays away first
    Hand.Six[6] = CribCards[4];
    Hand.Now = Phase::Pegging; // the starter's jack included
}

void TallyPoints(int WhichPlayer, int AddScore) {
    HandTally &Hand = ThisGame.ThisHand;
    // The house's points come through UpdateScore too and are dropped here.
    if (!Hand.Begun || WhichPlayer != PlayerSide || AddScore < 1) {
        return;
    }
    switch (Hand.Now) {
    case Phase::Pegging:
        Hand.Pegging += AddScore;
        break;
    case Phase::Hand:
        Hand.Hand += AddScore;
        Hand.ShownHand.Points += AddScore;
        break;
    case Phase::Crib:
        Hand.Crib += AddScore;
        Hand.ShownCrib.Points += AddScore;
        break;
    case Phase::None:
        break;
    }
}

void TallyShowCount(int WhichPlayer) {
    HandTally &Hand = ThisGame.ThisHand;
    if (!Hand.Begun) {
        return;
    }
    SettleLayAwayGap();
    // Has to be set before the points of this count arrive, since Now decides where they go.
    Hand.Now = WhichPlayer == CribSide ? Phase::Crib : Phase::Hand;
    if (WhichPlayer == PlayerSide) {
        KeepShownCards(Hand.ShownHand, PlayerCards);
    } else if (WhichPlayer == CribSide && Hand.PlayerDeals) {
        KeepShownCards(Hand.ShownCrib, CribCards);
    }
}

void SettleLayAwayGap() {
    HandTally &Hand = ThisGame.ThisHand;
    if (!Hand.Begun || Hand.GapKnown) {
        return;
    }
    const std::vector<LayAwayValue> Values = AdviseLayAway(Hand.Six, Hand.PlayerDeals);
    const auto Laid = std::minmax(Hand.Six[5], Hand.Six[6]);
    for (const LayAwayValue &Value : Values) {
        // Comparing sorted pairs makes the order of laying away irrelevant. A gap of 22770 is half
        // a point; without a match it stays 0 and is still marked known.
        if (std::minmax(Value.Discard[1], Value.Discard[2]) == Laid) {
            Hand.Gap =
                NetPoints(Values.front(), Hand.PlayerDeals) - NetPoints(Value, Hand.PlayerDeals);
        }
    }
    Hand.GapKnown = true;
}

void TallyHandEnd() {
    if (!ThisGame.ThisHand.Begun) {
        return;
    }
    // A hand that ends before the show has not had its gap worked out yet.
    SettleLayAwayGap();
    AddHands(ThisGame.Hands, CountsOf(ThisGame.ThisHand));
    ThisGame.ThisHand = {};
    if (PTotScore >= GameHole || HTotScore >= GameHole) {
        Store(AddFinishedGame);
        ThisGame = {};
    }
}

void TallyGameLeft() {
    AbandonGame();
}

LevelRecord CountsOf(const HandTally &Hand) {
    LevelRecord One;
    (Hand.PlayerDeals ? One.DealerHands : One.PoneHands) = 1;
    (Hand.PlayerDeals ? One.DealerPegging : One.PonePegging) = Hand.Pegging;
    (Hand.PlayerDeals ? One.DealerHand : One.PoneHand) = Hand.Hand;
    One.DealerCrib = Hand.Crib;
    One.BestHand = Hand.ShownHand;
    One.BestCrib = Hand.ShownCrib;
    One.BestPegging = Hand.Pegging;
    One.LayAways = 1;
    One.GapTotal = Hand.Gap;
    One.RecentGaps = {Hand.Gap};
    return One;
}

// Serves to add a hand to its game and a game to the file. Games, wins and runs are left to
// AddGameResult.
void AddHands(LevelRecord &Counts, const LevelRecord &Hands) {
    Counts.DealerHands += Hands.DealerHands;
    Counts.DealerPegging += Hands.DealerPegging;
    Counts.DealerHand += Hands.DealerHand;
    Counts.DealerCrib += Hands.DealerCrib;
    Counts.PoneHands += Hands.PoneHands;
    Counts.PonePegging += Hands.PonePegging;
    Counts.PoneHand += Hands.PoneHand;
    Merge(Counts.BestHand, Hands.BestHand);
    Merge(Counts.BestCrib, Hands.BestCrib);
    Counts.BestPegging = std::max(Counts.BestPegging, Hands.BestPegging);
    Counts.LayAways += Hands.LayAways;
    Counts.GapTotal += Hands.GapTotal;
    // Added oldest first: a file holding 20 gaps loses its six oldest to a game of six hands.
    for (std::int64_t Gap : Hands.RecentGaps) {
        KeepRecentGap(Counts.RecentGaps, Gap);
    }
}

void AddGameResult(LevelRecord &Counts, int PlayerTotal, int HouseTotal) {
    Counts.Games++;
    if (PlayerTotal >= GameHole) {
        Counts.Won++;
        Counts.Run++;
        Counts.LongestRun = std::max(Counts.LongestRun, Counts.Run);
        // The comparison adds 0 or 1: a loser on 90 is skunked, one on 91 is not.
        Counts.SkunksGiven += HouseTotal < SkunkLine;
    } else {
        Counts.Lost++;
        Counts.Run = 0;
        Counts.SkunksTaken += PlayerTotal < SkunkLine;
    }
}
