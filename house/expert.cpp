// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "house/expert.h"

#include "core/gamestate.h"
#include "house/advise.h"
#include "house/random.h"
#include "rules/pegging.h"
#include "rules/play.h"

#include <algorithm>
#include <climits>

namespace {

// The holdings searched for each card choice.
constexpr int NumHoldings = 200;

int Rank(int Card) {
    return (Card - 1) % 13;
}

// Whether an earlier card of Cards (before Posn) has the rank of Cards[Posn]: in the play the
// suit never counts, so it plays the same.
bool RankMetBefore(const int *Cards, int Posn) {
    for (int i = 1; i < Posn; i++) {
        if (Rank(Cards[i]) == Rank(Cards[Posn])) {
            return true;
        }
    }
    return false;
}

// Side 0's points less side 1's from State to the end of the play, each side laying its best,
// within the window Alpha .. Beta.
int Outcome(const PlayState &State, int Alpha, int Beta) {
    if (State.ToLay < 0) {
        return State.Points[0] - State.Points[1];
    }
    const int Side = State.ToLay;
    const int *Cards = State.Cards[Side];
    int Best = Side == 0 ? INT_MIN : INT_MAX;
    for (int i = 1; i <= State.NumCards[Side] && Alpha < Beta; i++) {
        if (!FitsCount(Cards[i], State.Count) || RankMetBefore(Cards, i)) {
            continue;
        }
        PlayState Next = State;
        LayCard(Next, i);
        const int Value = Outcome(Next, Alpha, Beta);
        if (Side == 0) {
            Best = std::max(Best, Value);
            Alpha = std::max(Alpha, Value);
        } else {
            Best = std::min(Best, Value);
            Beta = std::min(Beta, Value);
        }
    }
    return Best;
}

// The cards the other side may hold: every card the seat has not seen, and of those the ones
// its goes allow when there are enough of them.
std::vector<int> UnseenCards(const SeatView &View) {
    bool Known[53] = {};
    auto Mark = [&Known](const int *Cards, int Num) {
        for (int i = 1; i <= Num; i++) {
            Known[Cards[i]] = true;
        }
    };
    Mark(View.Own, View.NumOwn);
    Mark(View.Seen, View.NumSeen);
    Mark(View.Series, View.NumEntries);
    Known[View.Starter] = true;
    int Least = View.OpponentLeast;
    if (View.OpponentGo) {
        Least = std::max(Least, 32 - View.Count);
    }
    std::vector<int> All, Allowed;
    for (int Card = 1; Card <= 52; Card++) {
        if (!Known[Card]) {
            All.push_back(Card);
            if (Convert10ToActualValue(Card) >= Least) {
                Allowed.push_back(Card);
            }
        }
    }
    return static_cast<int>(Allowed.size()) >= View.NumOpponent ? Allowed : All;
}

} // namespace

std::vector<PlayValue> RankExpertPlays(const SeatView &View, std::uint64_t Seed) {
    std::vector<PlayValue> Values;
    for (int i = 1; i <= View.NumOwn; i++) {
        if (FitsCount(View.Own[i], View.Count)) {
            Values.push_back({i, 0.0});
        }
    }
    if (Values.empty()) {
        return Values;
    }
    std::vector<int> Unseen = UnseenCards(View);
    const int NumOpponent = std::min<int>(View.NumOpponent, static_cast<int>(Unseen.size()));
    const int Holdings = NumOpponent == 0 ? 1 : NumHoldings;
    SplitMix Draw(Seed);
    PlayState Start;
    std::copy(View.Own + 1, View.Own + 1 + View.NumOwn, Start.Cards[0] + 1);
    Start.NumCards[0] = View.NumOwn;
    Start.NumCards[1] = NumOpponent;
    std::copy(View.Series + 1, View.Series + 1 + View.NumEntries, Start.Series + 1);
    Start.NumEntries = View.NumEntries;
    Start.Count = View.Count;
    Start.ToLay = 0;
    std::vector<long long> Sums(Values.size(), 0);
    for (int h = 0; h < Holdings; h++) {
        for (int k = 0; k < NumOpponent; k++) { // the first NumOpponent of a partial shuffle
            std::swap(Unseen[k], Unseen[k + Draw.Below(static_cast<int>(Unseen.size()) - k)]);
            Start.Cards[1][k + 1] = Unseen[k];
        }
        for (size_t v = 0; v < Values.size(); v++) {
            const int Posn = Values[v].Posn;
            if (RankMetBefore(View.Own, Posn)) {
                continue; // valued with the first card of its rank
            }
            PlayState Next = Start;
            LayCard(Next, Posn);
            Sums[v] += Outcome(Next, INT_MIN, INT_MAX);
        }
    }
    for (size_t v = 0; v < Values.size(); v++) {
        size_t Valued = v;
        for (size_t u = 0; u < v; u++) {
            if (Rank(View.Own[Values[u].Posn]) == Rank(View.Own[Values[v].Posn])) {
                Valued = u;
                break;
            }
        }
        Values[v].Value = static_cast<double>(Sums[Valued]) / Holdings;
    }
    std::stable_sort(Values.begin(), Values.end(),
                     [](const PlayValue &A, const PlayValue &B) { return A.Value > B.Value; });
    return Values;
}

int ExpertCardToPlay(const SeatView &View, std::uint64_t Seed) {
    std::vector<PlayValue> Values = RankExpertPlays(View, Seed);
    return Values.empty() ? 0 : Values.front().Posn;
}

void ExpertLayAway(const int *Six, bool SeatDeals, int *CardsToLayArray) {
    const LayAwayValue Best = RankLayAways(Six, SeatDeals).front();
    CardsToLayArray[1] = Best.Discard[1];
    CardsToLayArray[2] = Best.Discard[2];
}
