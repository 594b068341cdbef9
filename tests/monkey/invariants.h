// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The rules the game must keep at every moment, checked from its globals and from the screen
// at each poll of the headless backend. A broken rule throws InvariantBroken.
#include <string>
#include <vector>

namespace monkey {

struct InvariantBroken {
    std::string What;
};

// What the table shows, as a person sees it.
bool MenuShownAt(int XMenu, int YMenu);
// The hole of board position Posn (0 start, 1..120 the laps, 121 and more the game hole) on
// side 1 (HOUSE) or 3 (PLAYER).
struct Hole {
    int x, y;
};
Hole HoleOf(int WhichPlayer, int Posn);

class Invariants {
  public:
    // Waiting: the game is polling the mouse in one of its waits for the user.
    void Check(bool Waiting);
    // At the end of the run: every score tone belongs to a score seen on a total.
    void CheckEnd();

    bool PlayActive() const {
        return PlayActive_;
    }
    int GamesCompleted() const {
        return GamesCompleted_;
    }
    int PlayerWinsSeen() const {
        return PlayerWinsSeen_;
    }
    int ScoresSeen() const {
        return ScoresSeen_;
    }
    int HandsDealt() const {
        return HandsDealt_;
    }

  private:
    void CheckDeck();
    void CheckRanges();
    void CheckCardsAccounted();
    void TrackPlay();
    void CheckPlay();
    void CheckCount();
    void CheckDealerAndWinner();
    bool CheckScores(); // true when a total moved
    void CheckBoard();
    void CheckShownNumbers();
    void CheckSaveUnder();

    std::vector<int> DealKey_;
    bool PlayActive_ = false;
    int LastTNumPlayer_ = 0, LastTNumHouse_ = 0;
    int LastP_ = 0, LastH_ = 0, LastGamesWon_ = 0, LastPlayerWins_ = 0, LastHouseWins_ = 0;
    int ScoreTonesExpected_ = 0;
    int GamesCompleted_ = 0, PlayerWinsSeen_ = 0, ScoresSeen_ = 0, HandsDealt_ = 0;
    const void *TitleSaveUnder_ = nullptr;
};

} // namespace monkey
