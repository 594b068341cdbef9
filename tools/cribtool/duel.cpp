// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "tools/cribtool/duel.h"

#include "core/gamestate.h"
#include "house/expert.h"
#include "house/houseplay.h"
#include "house/inseat.h"
#include "house/random.h"
#include "rules/play.h"
#include "rules/showtotal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Plays complete cribbage games between two styles and adds up the results. RunDuel deals the game
// numbers out to forked processes, or plays them itself; PlayShare walks one process's numbers and
// PlayDuelGame plays a single game on a Table. The Table repeats PlayHand (deal, play, show) with
// the deal changing sides until Peg reports a winner. Peg is the one place where scores move, so a
// caller must stop as soon as it returns true.
constexpr int GameHoles = 121, SkunkLine = 91;
// These values are the last index of DuelTotals::Points, so their order has to match the one
// described there, with Pegging at 0.
enum Phase { Pegging, HandPhase, CribPhase };

// The time one decision takes, into the deciding side's totals.
class DecisionClock {
  public:
    DecisionClock(DuelTotals &Totals, int Side)
        : Totals_(Totals), Side_(Side), Start_(std::chrono::steady_clock::now()) {}
    // The decision is booked when the clock goes out of scope, so the block around a clock sets
    // exactly what is timed.
    ~DecisionClock() {
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start_).count();
        Totals_.Decisions[Side_]++;
        Totals_.Seconds[Side_] += Seconds;
        Totals_.MaxSeconds[Side_] = std::max(Totals_.MaxSeconds[Side_], Seconds);
    }
    // A copy would book the same decision a second time when it was destroyed.
    DecisionClock(const DecisionClock &) = delete;
    DecisionClock &operator=(const DecisionClock &) = delete;

  private:
    DuelTotals &Totals_;
    int Side_;
    std::chrono::steady_clock::time_point Start_;
};

// The exact style lays away as the expert does and plays as the standard house.
void LayAway(Style S, const int *Six, bool SeatDeals, int *CardsToLayArray) {
    if (S == Style::Standard) {
        HouseLayAwayFor(Six, SeatDeals, CardsToLayArray);
    } else {
        ExpertLayAway(Six, SeatDeals, CardsToLayArray);
    }
}

// One game in play: the deal's cards, the board and the side to deal.
struct Table {
    // PlayDuelGame fills the first three members by position in braces, so their order matters;
    // the rest start from their defaults.
    Style Styles[2];
    DuelTotals &Totals;
    SplitMix Draw;
    int Score[2] = {};
    int Dealer = 0;
    // Cards sit at positions 1 and up, and position 0 stays zero: four kept cards, four in the
    // crib, two laid away by each side.
    int Kept[2][5] = {}, Crib[5] = {}, LaidAway[2][3] = {};
    int Starter = 0;

    // Points for Side; true when they win the game.
    bool Peg(int Side, Phase Of, int Points) {
        // The score is not capped: 119 and a count of 4 gives 123, and all 4 points go into the
        // totals. Pegging 0 points changes nothing.
        Score[Side] += Points;
        Totals.Points[Side][Side == Dealer ? 0 : 1][Of] += Points;
        return Score[Side] >= GameHoles;
    }

    void Deal() {
        int Deck[53];
        for (int Card = 1; Card <= 52; Card++) {
            Deck[Card] = Card;
        }
        // Six cards for each side and the starter make thirteen, so the rest of the deck need not
        // be shuffled. An offset below 53 - i keeps the swap partner within i .. 52, among the
        // cards not yet drawn.
        for (int i = 1; i <= 13; i++) { // the first thirteen of a shuffle
            std::swap(Deck[i], Deck[i + Draw.Below(53 - i)]);
        }
        for (int Side = 0; Side < 2; Side++) {
            int Six[7] = {};
            // Side 0 takes deck positions 1 to 6 and side 1 takes 7 to 12, which leaves 13 for the
            // starter.
            std::copy(Deck + 1 + 6 * Side, Deck + 7 + 6 * Side, Six + 1);
            {
                // The inner block ends the clock right after the choice, so sorting out the kept
                // cards is not timed.
                DecisionClock Clock(Totals, Side);
                LayAway(Styles[Side], Six, Side == Dealer, LaidAway[Side]);
            }
            // The cards laid away are found by value. They must be two different cards of the six,
            // or k would run past the four places in Kept.
            for (int i = 1, k = 0; i <= 6; i++) {
                if (Six[i] != LaidAway[Side][1] && Six[i] != LaidAway[Side][2]) {
                    Kept[Side][++k] = Six[i];
                }
            }
            // Side 0 fills crib places 1 and 2, side 1 places 3 and 4.
            Crib[2 * Side + 1] = LaidAway[Side][1];
            Crib[2 * Side + 2] = LaidAway[Side][2];
        }
        Starter = Deck[13];
    }

    // Gathers what one side may know: its own cards, the two it laid away, the cards on the table
    // and the starter. Of the other side's hand it passes on only the number of cards and
    // State.Least, not the cards themselves.
    SeatView ViewOf(const PlayState &State, int Side) const {
        SeatView View;
        std::copy(State.Cards[Side] + 1, State.Cards[Side] + 1 + State.NumCards[Side],
                  View.Own + 1);
        View.NumOwn = State.NumCards[Side];
        View.Seen[++View.NumSeen] = LaidAway[Side][1];
        View.Seen[++View.NumSeen] = LaidAway[Side][2];
        for (int i = 1; i <= State.NumLaid; i++) {
            View.Seen[++View.NumSeen] = State.Laid[i];
        }
        View.Starter = Starter;
        std::copy(State.Series + 1, State.Series + 1 + State.NumEntries, View.Series + 1);
        View.NumEntries = State.NumEntries;
        View.Count = State.Count;
        const int Other = 1 - Side;
        View.NumOpponent = State.NumCards[Other];
        // Its own card last and its turn again: the other side has said go.
        View.OpponentGo = State.NumEntries > 0 && State.LastLaid == Side && View.NumOpponent > 0;
        View.OpponentLeast = State.Least[Other];
        View.OwnDeals = Side == Dealer;
        return View;
    }

    int ChooseCard(const PlayState &State) {
        const int Side = State.ToLay;
        DecisionClock Clock(Totals, Side);
        // Only Expert takes this branch; Exact falls through to the house's choice, although
        // LayAway gave it the expert's discards.
        if (Styles[Side] == Style::Expert) {
            // Each expert card takes a number from the generator that also shuffles. The same seed
            // and game therefore give the same first deal for any styles, but later deals can
            // differ once an expert has played.
            return ExpertCardToPlay(ViewOf(State, Side), Draw.Next());
        }
        return HouseCardChoice(State.Cards[Side], State.NumCards[Side], State.Series,
                               State.NumEntries, State.Count);
    }

    // True when the game was won in the play.
    bool Play() {
        const int Pone = 1 - Dealer;
        int First[5], Second[5];
        // The play gets copies, so Kept still holds all four cards of each side for the show.
        std::copy(Kept[0], Kept[0] + 5, First);
        std::copy(Kept[1], Kept[1] + 5, Second);
        PlayState State = StartPlay(First, 4, Second, 4, Pone);
        while (State.ToLay >= 0) {
            // State.Points runs through the whole play while Peg wants only what is new: 3 before
            // the card and 5 after it pegs 2.
            const int Before[2] = {State.Points[0], State.Points[1]};
            LayCard(State, ChooseCard(State));
            for (int Side = 0; Side < 2; Side++) {
                if (Peg(Side, Pegging, State.Points[Side] - Before[Side])) {
                    return true;
                }
            }
        }
        return false;
    }

    // True when the game was won in the hand.
    bool PlayHand() {
        // Counted before the deal, so a hand that ends early through a win is included.
        for (int Side = 0; Side < 2; Side++) {
            Totals.Hands[Side][Side == Dealer ? 0 : 1]++;
        }
        Deal();
        const int Pone = 1 - Dealer;
        // A jack as starter gives the dealer two points before any card is played, and they can
        // already win the game.
        if (Convert13ToActualValue(Starter) == 11 && Peg(Dealer, Pegging, 2)) {
            return true;
        }
        // The || chain keeps the order of counting: pone's hand, dealer's hand, crib. With both
        // sides at 115, a pone hand of 6 wins, and the dealer's cards are neither scored nor added
        // to the totals.
        return Play() || Peg(Pone, HandPhase, ShowTotal(1, Kept[Pone], Starter)) ||
               Peg(Dealer, HandPhase, ShowTotal(1, Kept[Dealer], Starter)) ||
               Peg(Dealer, CribPhase, ShowTotal(2, Crib, Starter));
    }
};

} // namespace

// The match is exact, case included, and Found is left alone when nothing matches. A new style has
// to be added both to this list and to StyleName.
bool StyleNamed(const std::string &Name, Style *Found) {
    for (Style S : {Style::Standard, Style::Expert, Style::Exact}) {
        if (Name == StyleName(S)) {
            *Found = S;
            return true;
        }
    }
    return false;
}

const char *StyleName(Style S) {
    switch (S) {
    case Style::Standard:
        return "standard";
    case Style::Expert:
        return "expert";
    case Style::Exact:
        return "exact";
    }
    return "";
}

// RunDuel merges its workers through this function, so a field added to DuelTotals must be added
// here too. Longest times are combined by maximum, everything else by sum.
void AddTotals(DuelTotals &Sum, const DuelTotals &Part) {
    Sum.Games += Part.Games;
    for (int Side = 0; Side < 2; Side++) {
        Sum.Wins[Side] += Part.Wins[Side];
        Sum.Skunks[Side] += Part.Skunks[Side];
        for (int Seat = 0; Seat < 2; Seat++) {
            Sum.Hands[Side][Seat] += Part.Hands[Side][Seat];
            for (int Of = 0; Of < 3; Of++) {
                Sum.Points[Side][Seat][Of] += Part.Points[Side][Seat][Of];
            }
        }
        Sum.Decisions[Side] += Part.Decisions[Side];
        Sum.Seconds[Side] += Part.Seconds[Side];
        Sum.MaxSeconds[Side] = std::max(Sum.MaxSeconds[Side], Part.MaxSeconds[Side]);
    }
}

void PlayDuelGame(Style A, Style B, std::uint64_t Seed, long long Game, DuelTotals &Totals) {
    // The product is formed before the exclusive or, so game 0 starts from Seed itself. The
    // generator depends on Seed and Game alone, so it does not matter which process plays a game
    // or what was played before.
    SplitMix Mixed(Seed ^ static_cast<std::uint64_t>(Game) * 0xd1b54a32d192ed03ULL);
    Table T{{A, B}, Totals, SplitMix(Mixed.Next())};
    T.Dealer = Game % 2 == 0 ? 0 : 1;
    while (!T.PlayHand()) {
        T.Dealer = 1 - T.Dealer;
    }
    // One side at most can have reached 121, because play stops at the first Peg that returns
    // true.
    const int Winner = T.Score[0] >= GameHoles ? 0 : 1;
    Totals.Games++;
    Totals.Wins[Winner]++;
    // A loser on 90 is skunked, one on 91 is not.
    if (T.Score[1 - Winner] < SkunkLine) {
        Totals.Skunks[Winner]++;
    }
}

namespace {

// Size bytes through Io (::read or ::write) whole, across interruptions and short counts.
template <class Byte, class Io> bool Whole(Io Call, int Fd, Byte *Bytes, size_t Size) {
    while (Size > 0) {
        const ssize_t Done = Call(Fd, Bytes, Size);
        if (Done < 0 && errno == EINTR) {
            continue;
        }
        // Zero from read means the other end closed before all the bytes came.
        if (Done <= 0) {
            return false;
        }
        Bytes += Done;
        Size -= static_cast<size_t>(Done);
    }
    return true;
}

void PlayShare(Style A, Style B, std::uint64_t Seed, long long NumGames, int Jobs, int Job,
               DuelTotals &Totals) {
    // With four jobs, job 1 plays games 1, 5, 9 and so on. A job numbered NumGames or higher plays
    // none.
    for (long long Game = Job; Game < NumGames; Game += Jobs) {
        PlayDuelGame(A, B, Seed, Game, Totals);
    }
}

} // namespace

// The house's rules keep their working state in the game's globals, so the workers are
// processes, each with globals of its own; each sends its totals back through a pipe.
bool RunDuel(Style A, Style B, std::uint64_t Seed, long long NumGames, int Jobs, DuelTotals &Totals,
             std::string &Error) {
    // Zero and negative job counts also play everything in this process.
    if (Jobs <= 1) {
        PlayShare(A, B, Seed, NumGames, 1, 0, Totals);
        return true;
    }
    struct Worker {
        pid_t Pid;
        int Fd;
    };
    std::vector<Worker> Workers;
    for (int Job = 0; Job < Jobs; Job++) {
        int Fds[2];
        if (pipe(Fds) != 0) {
            Error = std::string("cannot make a pipe: ") + std::strerror(errno);
            // Workers already started are still read and waited for below, and their totals are
            // added even though the result is false.
            break;
        }
        const pid_t Pid = fork();
        if (Pid < 0) {
            Error = std::string("cannot start a worker: ") + std::strerror(errno);
            close(Fds[0]);
            close(Fds[1]);
            break;
        }
        if (Pid == 0) {
            close(Fds[0]);
            // The worker counts from zero: Totals may already hold earlier results, which would
            // otherwise be added again for each worker.
            DuelTotals Mine;
            PlayShare(A, B, Seed, NumGames, Jobs, Job, Mine);
            // The totals travel as raw bytes, so DuelTotals must hold plain values and no
            // pointers. _exit leaves out the exit handlers and stream flushing that belong to the
            // parent.
            _exit(Whole(::write, Fds[1], reinterpret_cast<const char *>(&Mine), sizeof Mine) ? 0
                                                                                             : 1);
        }
        // Closed before the next fork, so no later worker inherits this write end. While any copy
        // stayed open, a worker that died would leave the read below waiting forever.
        close(Fds[1]);
        Workers.push_back({Pid, Fds[0]});
    }
    // Error must come in empty, because any text in it counts as a failure here.
    bool Good = Error.empty();
    for (const Worker &W : Workers) {
        DuelTotals Part;
        // Workers are read in the order they started; each read waits until that worker has played
        // its whole share.
        if (Whole(::read, W.Fd, reinterpret_cast<char *>(&Part), sizeof Part)) {
            AddTotals(Totals, Part);
        } else {
            Good = false;
            if (Error.empty()) {
                Error = "a worker ended without its totals";
            }
        }
        close(W.Fd);
        int Status = 0;
        // Collects the ended process so that it does not linger. Its exit status is not examined,
        // since whether the totals arrived has already decided success.
        while (waitpid(W.Pid, &Status, 0) < 0 && errno == EINTR) {
        }
    }
    return Good;
}
