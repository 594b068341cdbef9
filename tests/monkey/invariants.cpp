// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "invariants.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "player/mouse.h"
#include "tests/support/table.h"

#include <algorithm>
#include <sstream>

namespace monkey {

namespace {

// Checks the running game's globals and screen against the rules of cribbage and throws at the
// first contradiction. Check is the step to call again and again: it looks at the cards, the play,
// the count and the scores, and compares the picture when the table is shown. The object remembers
// totals, wins and hand sizes from the last call, so it also judges changes, not just states.
// CheckEnd closes a run by comparing the tones heard with the scores seen.
constexpr int LightBlue = 9, PegPlayer = 9, PegHouse = 14;
constexpr int ScoreTone = 2200, ScoreToneMs = 300;

// Joins its parts into one message and throws, so nothing after a failed check runs and the
// remembered values are not brought up to date.
template <typename... Parts> [[noreturn]] void Broken(const Parts &...parts) {
    std::ostringstream text;
    (text << ... << parts);
    throw InvariantBroken{text.str()};
}

// Both bounds are included. Hands are listed from 1 to their count and UsedCardArray from 0 to its
// count less one; an empty range gives {}.
std::string List(const int *cards, int first, int last) {
    std::string text = "{";
    for (int i = first; i <= last; i++) {
        text += (i > first ? " " : "") + std::to_string(cards[i]);
    }
    return text + "}";
}

// Searches places 1 to num; place 0 is not looked at, and an empty hand contains nothing.
bool Contains(const int *cards, int num, int card) {
    return std::find(cards + 1, cards + num + 1, card) != cards + num + 1;
}

// Sorts a copy so that equal cards become neighbours and the game's own array keeps its order.
bool Distinct(const int *cards, int num) {
    std::vector<int> sorted(cards + 1, cards + num + 1);
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

bool IsCard(int card) {
    return card >= 1 && card <= 52;
}

// There are 13 codes to a suit: 13 is a king and counts 10, 14 is the ace of the next suit and
// counts 1. The code must be a real card, which CheckCount tests first.
int CountValue(int card) {
    const int rank = (card - 1) % 13 + 1;
    return rank > 10 ? 10 : rank;
}

void InRange(const char *name, int value, int low, int high) {
    if (value < low || value > high) {
        Broken(name, " is ", value, ", outside ", low, "..", high);
    }
}

bool TableShown() {
    return headless::InGraphicsMode() && InGame == 1;
}

// Digits drawn in the 8 x 8 font at (x, y) in light blue, as a person reads them: the number
// must be the only light blue there, in the three cells a total or a count can take.
void NumberShown(const char *name, int x, int y, int value) {
    const std::string digits = std::to_string(value);
    // Cells beyond the last digit must be blank. If 31 is followed by 5, a 1 left standing in the
    // second cell is reported.
    for (int cell = 0; cell < 3; cell++) {
        const unsigned char *glyph =
            cell < static_cast<int>(digits.size()) ? platform::Glyph8x8(digits[cell]) : nullptr;
        for (int row = 0; row < 8; row++) {
            for (int column = 0; column < 8; column++) {
                // The top bit of a glyph row is its leftmost pixel.
                const bool ink = glyph != nullptr && (glyph[row] & (0x80 >> column)) != 0;
                const bool shown = getpixel(x + 8 * cell + column, y + row) == LightBlue;
                if (ink != shown) {
                    Broken(name, " is ", value, " but the table shows another number at (", x, ", ",
                           y, ")");
                }
            }
        }
    }
}

} // namespace

// The menu's light blue frame: its left edge and its top edge.
bool MenuShownAt(int XMenu, int YMenu) {
    // Samples of every fourth pixel down and every eighth across are enough to recognise the
    // frame; a single wrong one means that no menu is there.
    for (int y = YMenu; y <= YMenu + MenuHt; y += 4) {
        if (getpixel(XMenu, y) != LightBlue) {
            return false;
        }
    }
    for (int x = XMenu; x <= XMenu + MenuWidth; x += 8) {
        if (getpixel(x, YMenu) != LightBlue) {
            return false;
        }
    }
    return true;
}

// Gives the pixel of a hole for a side, 3 for the player and otherwise the house. The two sides
// mirror each other, with their outer columns to the outside. Position 0 is the start hole of the
// outer column, and anything from 121 up is the hole at the same height on the inner one.
Hole HoleOf(int WhichPlayer, int Posn) {
    const bool Player = WhichPlayer == 3;
    const int Outer = XCribBoardB + (Player ? 20 : 100);
    const int Inner = XCribBoardB + (Player ? 38 : 82);
    const int FirstGroup = YCribBoardB + 18;
    if (Posn == 0) {
        return {Outer, FirstGroup - 9};
    }
    if (Posn >= 121) {
        return {Inner, FirstGroup - 9};
    }
    // The second lap uses the same holes again, so 61 is hole 1, while 60 still belongs to the
    // first lap.
    const int Lap = Posn > 60 ? Posn - 60 : Posn;
    const int Along = Lap > 30 ? Lap - 30 : Lap;
    // g is the group of five and k the place in it, both from 1. For position 37, Along is 7, so g
    // is 2 and k is 2.
    const int g = (Along - 1) / 5 + 1, k = Along - 5 * (g - 1);
    if (Lap <= 30) {
        return {Outer, FirstGroup + 60 * (g - 1) + k * HoleSpacing};
    }
    // The way back runs up the board, so groups and places count down. Hole 31 is the lowest of
    // this column, and hole 60 (g 6, k 5) is one spacing below the top of the first group.
    return {Inner, FirstGroup + 60 * (6 - g) + (6 - k) * HoleSpacing};
}

// The order matters. The ranges are tested before the hand counts serve as array bounds, and
// TrackPlay decides whether a play is on before CheckPlay relies on it. Waiting says that the game
// is waiting for a click, when the picture must be complete.
void Invariants::Check(bool Waiting) {
    CheckDeck();
    CheckRanges();
    CheckCardsAccounted();
    TrackPlay();
    CheckPlay();
    CheckCount();
    CheckDealerAndWinner();
    const bool Scored = CheckScores();
    // Outside a game the current save-under pointer is remembered, so that CheckSaveUnder can
    // later tell the title page's area from a forgotten one.
    if (headless::InGraphicsMode() && InGame == 0) {
        TitleSaveUnder_ = TempBuf;
    }
    if (TableShown()) {
        CheckSaveUnder();
        // The pegs are compared at a wait and also at the moment a total changes; the written
        // numbers are compared at a wait only.
        if (Waiting || Scored) {
            CheckBoard();
        }
        if (Waiting) {
            CheckShownNumbers();
        }
    }
    if (Waiting && headless::MouseHideCounter() != 0) {
        Broken("the game waits for a click with the mouse cursor hidden (counter ",
               headless::MouseHideCounter(), ")");
    }
}

void Invariants::CheckDeck() {
    // A hand uses at most 13 cards, two times six and the starter. This bound has to hold before
    // the array is copied below.
    InRange("NumUsedCards", NumUsedCards, 0, 13);
    std::vector<int> drawn(UsedCardArray, UsedCardArray + NumUsedCards);
    for (int card : drawn) {
        if (!IsCard(card)) {
            Broken("UsedCardArray holds ", card, ", which is no card");
        }
    }
    std::sort(drawn.begin(), drawn.end());
    if (std::adjacent_find(drawn.begin(), drawn.end()) != drawn.end()) {
        Broken("a card was drawn twice in one hand: ", List(UsedCardArray, 0, NumUsedCards - 1));
    }
}

void Invariants::CheckRanges() {
    InRange("NumPlayerCards", NumPlayerCards, 0, 6);
    InRange("NumHouseCards", NumHouseCards, 0, 6);
    InRange("NumCribCards", NumCribCards, 0, 4);
    // The working copies start from the kept hands, so they hold at most 4 cards while the dealt
    // hands can hold 6.
    InRange("TNumPlayerCards", TNumPlayerCards, 0, 4);
    InRange("TNumHouseCards", TNumHouseCards, 0, 4);
    InRange("NumCountEntries", NumCountEntries, 0, 8);
    InRange("Num31Cnts", Num31Cnts, 0, 8);
    InRange("CountTot", CountTot, 0, 31);
    struct Detail {
        const char *Hand;
        int Num15, Num15Entries, NumPairs, StraightLen, FlushLen, Nobs;
    };
    for (const Detail &d :
         {Detail{"P", PNum15, PNum15Entries, PNumPairs, PStraightLen, PFlushLen, PNOBS},
          Detail{"H", HNum15, HNum15Entries, HNumPairs, HStraightLen, HFlushLen, HNOBS},
          Detail{"C", CNum15, CNum15Entries, CNumPairs, CStraightLen, CFlushLen, CNOBS}}) {
        const std::string h = d.Hand;
        // Four fives with a ten-card give the most fifteens: four of ten and five, and four of
        // three fives, 8 in all. Listed card by card they take 4 x 2 + 4 x 3 = 20 entries. Four of
        // a kind gives the 6 pairs.
        InRange((h + "Num15").c_str(), d.Num15, 0, 8);
        InRange((h + "Num15Entries").c_str(), d.Num15Entries, 0, 20);
        InRange((h + "NumPairs").c_str(), d.NumPairs, 0, 6);
        InRange((h + "StraightLen").c_str(), d.StraightLen, 0, 5);
        InRange((h + "FlushLen").c_str(), d.FlushLen, 0, 5);
        // The jacks are 11 and then 13 further for each suit; 0 stands for no nobs.
        if (d.Nobs != 0 && d.Nobs != 11 && d.Nobs != 24 && d.Nobs != 37 && d.Nobs != 50) {
            Broken(h, "NOBS is ", d.Nobs, ", which is no jack");
        }
    }
}

// The cards of the hands, the crib and the starter are exactly the cards drawn in this hand.
void Invariants::CheckCardsAccounted() {
    // The starter is the thirteenth card drawn. Before that StarterCard is not counted, whatever
    // it holds.
    const bool StarterDrawn = NumUsedCards == 13;
    // The sum holds at each stage: 6 + 6 after the deal, 4 + 4 + 4 after the discards, and one
    // more with the starter.
    const int Held = NumPlayerCards + NumHouseCards + NumCribCards + (StarterDrawn ? 1 : 0);
    if (Held != NumUsedCards) {
        Broken(NumUsedCards, " cards drawn but ", Held, " held: PLAYER ",
               List(PlayerCards, 1, NumPlayerCards), " HOUSE ", List(HouseCards, 1, NumHouseCards),
               " crib ", List(CribCards, 1, NumCribCards));
    }
    std::vector<int> held(PlayerCards + 1, PlayerCards + 1 + NumPlayerCards);
    held.insert(held.end(), HouseCards + 1, HouseCards + 1 + NumHouseCards);
    held.insert(held.end(), CribCards + 1, CribCards + 1 + NumCribCards);
    if (StarterDrawn) {
        held.push_back(StarterCard);
    }
    std::vector<int> drawn(UsedCardArray, UsedCardArray + NumUsedCards);
    // Sorting both lists makes the order of dealing and discarding irrelevant, while a swapped or
    // doubled card still shows.
    std::sort(held.begin(), held.end());
    std::sort(drawn.begin(), drawn.end());
    if (held != drawn) {
        Broken("the hands, crib and starter are not the cards drawn: PLAYER ",
               List(PlayerCards, 1, NumPlayerCards), " HOUSE ", List(HouseCards, 1, NumHouseCards),
               " crib ", List(CribCards, 1, NumCribCards), " starter ", StarterCard, " drawn ",
               List(UsedCardArray, 0, NumUsedCards - 1));
    }
}

// The play of a hand begins with the working copies equal to the kept hands; from then until the
// next deal they only lose cards.
void Invariants::TrackPlay() {
    // The first twelve cards identify a deal. The starter is left out, since otherwise turning it
    // up would look like a new hand.
    std::vector<int> key(UsedCardArray, UsedCardArray + std::min(NumUsedCards, 12));
    if (key != DealKey_) {
        // The key also changes while cards are still being drawn, so a hand is counted only when
        // it reaches twelve.
        if (key.size() == 12) {
            HandsDealt_++;
        }
        DealKey_ = key;
        PlayActive_ = false;
    }
    // The play is taken to begin when the starter is drawn and both working copies match the kept
    // hands card for card. Until then the copies may still hold the last hand, and CheckPlay
    // leaves them alone.
    if (!PlayActive_ && NumUsedCards == 13 && TNumPlayerCards == NumPlayerCards &&
        TNumHouseCards == NumHouseCards &&
        std::equal(TPlayerCards + 1, TPlayerCards + 1 + TNumPlayerCards, PlayerCards + 1) &&
        std::equal(THouseCards + 1, THouseCards + 1 + TNumHouseCards, HouseCards + 1)) {
        PlayActive_ = true;
        // The first counts to compare with; without them CheckPlay would measure against the hand
        // before.
        LastTNumPlayer_ = TNumPlayerCards;
        LastTNumHouse_ = TNumHouseCards;
    }
}

void Invariants::CheckPlay() {
    if (!PlayActive_) {
        return;
    }
    // Hands may only shrink from one call to the next. Equal counts are fine, as many calls see no
    // card laid.
    if (TNumPlayerCards > LastTNumPlayer_ || TNumHouseCards > LastTNumHouse_) {
        Broken("a card came back into a hand during the play: PLAYER ", LastTNumPlayer_, " -> ",
               TNumPlayerCards, ", HOUSE ", LastTNumHouse_, " -> ", TNumHouseCards);
    }
    LastTNumPlayer_ = TNumPlayerCards;
    LastTNumHouse_ = TNumHouseCards;
    struct Side {
        const char *Name;
        const int *Unplayed;
        int NumUnplayed;
        const int *Hand;
        int NumHand;
    };
    for (const Side &s :
         {Side{"PLAYER", TPlayerCards, TNumPlayerCards, PlayerCards, NumPlayerCards},
          Side{"HOUSE", THouseCards, TNumHouseCards, HouseCards, NumHouseCards}}) {
        if (!Distinct(s.Unplayed, s.NumUnplayed)) {
            Broken(s.Name,
                   "'s unplayed cards hold a card twice: ", List(s.Unplayed, 1, s.NumUnplayed));
        }
        for (int i = 1; i <= s.NumUnplayed; i++) {
            if (!Contains(s.Hand, s.NumHand, s.Unplayed[i])) {
                Broken(s.Name, " holds unplayed card ", s.Unplayed[i], " that is not in its hand ",
                       List(s.Hand, 1, s.NumHand));
            }
        }
    }
    if (!Distinct(CountArray, NumCountEntries)) {
        Broken("the series holds a card twice: ", List(CountArray, 1, NumCountEntries));
    }
    // A card in the series must come from one of the hands and must have left the unplayed cards.
    // This catches a card laid without being removed.
    for (int i = 1; i <= NumCountEntries; i++) {
        const int card = CountArray[i];
        if (!Contains(PlayerCards, NumPlayerCards, card) &&
            !Contains(HouseCards, NumHouseCards, card)) {
            Broken("the series holds ", card, ", which is in neither hand");
        }
        if (Contains(TPlayerCards, TNumPlayerCards, card) ||
            Contains(THouseCards, TNumHouseCards, card)) {
            Broken("card ", card, " is both in the series and still unplayed");
        }
    }
    // With 8 cards kept and 5 unplayed, the series can hold 3 at most. It may hold fewer, because
    // earlier series have been cleared away.
    if (NumCountEntries + TNumPlayerCards + TNumHouseCards > NumPlayerCards + NumHouseCards) {
        Broken("the series holds ", NumCountEntries, " cards while only ",
               NumPlayerCards + NumHouseCards - TNumPlayerCards - TNumHouseCards,
               " have been played");
    }
}

// Adds up the series afresh, tens for court cards, and wants exactly CountTot. It also runs
// outside the play, so the series and the total must be cleared together.
void Invariants::CheckCount() {
    int sum = 0;
    for (int i = 1; i <= NumCountEntries; i++) {
        if (!IsCard(CountArray[i])) {
            Broken("the series holds ", CountArray[i], ", which is no card");
        }
        sum += CountValue(CountArray[i]);
    }
    if (sum != CountTot) {
        Broken("CountTot is ", CountTot, " but the series ", List(CountArray, 1, NumCountEntries),
               " counts ", sum);
    }
}

void Invariants::CheckDealerAndWinner() {
    if (!((PlayerDeals == 1 && HouseDeals == 0) || (PlayerDeals == 0 && HouseDeals == 1))) {
        Broken("not exactly one dealer: PlayerDeals ", PlayerDeals, ", HouseDeals ", HouseDeals);
    }
    if (PlayerWins != 0 && PlayerWins != 1) {
        Broken("PlayerWins is ", PlayerWins);
    }
    if (HouseWins != 0 && HouseWins != 1) {
        Broken("HouseWins is ", HouseWins);
    }
    // A win needs 121 for the winner and less for the other side, so both flags can't stand at
    // once.
    if (PlayerWins == 1 && !(PTotScore >= 121 && HTotScore < 121)) {
        Broken("PLAYER has won at ", PTotScore, " to ", HTotScore);
    }
    if (HouseWins == 1 && !(HTotScore >= 121 && PTotScore < 121)) {
        Broken("HOUSE has won at ", HTotScore, " to ", PTotScore);
    }
    // Only the change from 0 to 1 is a new win; the flag may stay up through many calls and is
    // still counted once.
    const bool NewWin = PlayerWins == 1 && LastPlayerWins_ == 0;
    // GamesWon counts the player's wins. It may drop to 0 at any time, but otherwise moves by one
    // with a new win: 2 to 3 passes then, and 2 to 4 does not.
    if (GamesWon != 0 && GamesWon != LastGamesWon_ + (NewWin ? 1 : 0)) {
        Broken("GamesWon went from ", LastGamesWon_, " to ", GamesWon,
               NewWin ? " with one game won" : " with no game won");
    }
    if (NewWin) {
        PlayerWinsSeen_++;
    }
    if (NewWin || (HouseWins == 1 && LastHouseWins_ == 0)) {
        GamesCompleted_++;
    }
    LastGamesWon_ = GamesWon;
    LastPlayerWins_ = PlayerWins;
    LastHouseWins_ = HouseWins;
}

// A total moves only through a score: one side at a time, up by what one count can give, with the
// score's tone sounding from that moment.
bool Invariants::CheckScores() {
    const int dP = PTotScore - LastP_, dH = HTotScore - LastH_;
    // At 0:0 a new game has begun, so the fall from the old totals is not judged as a score.
    const bool GameStart = PTotScore == 0 && HTotScore == 0;
    if (!GameStart && (dP != 0 || dH != 0)) {
        // 29 is the highest hand in cribbage, so a bigger jump means that two counts were run
        // together or a total was overwritten.
        if (dP < 0 || dH < 0 || (dP != 0 && dH != 0) || dP > 29 || dH > 29) {
            Broken("the totals went from ", LastP_, ":", LastH_, " to ", PTotScore, ":", HTotScore,
                   " (PLAYER:HOUSE) at once");
        }
        ScoresSeen_++;
        // With Tone at 0 there is no sound to look for, and the score is not added to the tones
        // expected at the end.
        if (Tone != 0) {
            const auto &tones = headless::Tones();
            // The newest tone must have started at this very moment and still be open, with a
            // duration of 0. The check must therefore run right when the total rises, before the
            // clock moves on.
            if (tones.empty() || tones.back().startMs != headless::NowMs() ||
                tones.back().durationMs != 0 ||
                tones.back().frequency != static_cast<unsigned>(Tone)) {
                Broken("a total rose from ", dP != 0 ? LastP_ : LastH_, " to ",
                       dP != 0 ? PTotScore : HTotScore, " without the score's tone");
            }
            ScoreTonesExpected_++;
        }
    }
    // This is also true for the reset to 0:0, so the board is compared once the pegs should be
    // back at the start.
    const bool Scored = PTotScore != LastP_ || HTotScore != LastH_;
    LastP_ = PTotScore;
    LastH_ = HTotScore;
    return Scored;
}

// Needs the tone record of the whole run, with the last tone finished, since an open one has no
// length yet. One tone too many points to a score that Check did not see on the totals.
void Invariants::CheckEnd() {
    int tones = 0;
    for (const headless::ToneRecord &t : headless::Tones()) {
        if (t.frequency == static_cast<unsigned>(ScoreTone) && t.durationMs == ScoreToneMs) {
            tones++;
        }
    }
    if (tones != ScoreTonesExpected_) {
        Broken(tones, " score tones sounded but ", ScoreTonesExpected_,
               " scores were seen on the totals");
    }
}

// Each side's two pegs stand where its total and its flags say, and nowhere else.
void Invariants::CheckBoard() {
    struct Side {
        const char *Name;
        int WhichPlayer, Colour, Total, Old, FirstHome, SecondHome;
    };
    for (const Side &s :
         {Side{"PLAYER", 3, PegPlayer, PTotScore, POldTotScore, P1GameHole, P2GameHole},
          Side{"HOUSE", 1, PegHouse, HTotScore, HOldTotScore, H1GameHole, H2GameHole}}) {
        // Turns a total into the hole it stands in: 75 becomes 15 on the second lap, and 121 or
        // more becomes the last hole.
        const auto HoleNumber = [](int Posn) {
            return Posn >= 121 ? 121 : Posn > 60 ? Posn - 60 : Posn;
        };
        std::vector<int> pegs;
        // The flags say which pegs are still at home. With both set the pegs are in 0 and 121.
        // With one set, one peg is at home and the other at the total. With neither set, they
        // stand at the old total and the new one.
        if (s.SecondHome == 1) {
            pegs.push_back(121);
        }
        if (s.FirstHome == 1) {
            pegs.push_back(0);
        }
        if (s.FirstHome == 0 && s.SecondHome == 0) {
            pegs.push_back(HoleNumber(s.Old));
        }
        if (s.FirstHome == 0 || s.SecondHome == 0) {
            pegs.push_back(HoleNumber(s.Total));
        }
        // The loop covers the start hole, the 60 holes of a lap and, as index 61, the hole of
        // position 121.
        for (int hole = 0; hole <= 61; hole++) {
            const int Posn = hole == 61 ? 121 : hole;
            const Hole h = HoleOf(s.WhichPlayer, Posn);
            const bool peg = std::find(pegs.begin(), pegs.end(), Posn) != pegs.end();
            // A missing peg and a stray one both fail, so a peg that was drawn anew without
            // erasing the old one is found.
            if (peg != (getpixel(h.x, h.y) == s.Colour)) {
                Broken(s.Name, "'s board at ", s.Total, " (back peg ", s.Old, ", start flags ",
                       s.FirstHome, s.SecondHome, "): hole ", Posn,
                       peg ? " shows no peg" : " shows a stray peg");
            }
        }
    }
}

// The places are fixed offsets from the board and the play area, and must follow if the layout
// moves those numbers.
void Invariants::CheckShownNumbers() {
    NumberShown("PTotScore", XCribBoardB + 24, YCribBoardB - 16, PTotScore);
    NumberShown("HTotScore", XCribBoardB + 88, YCribBoardB - 16, HTotScore);
    NumberShown("CountTot", XPlayB + 80, YPlayB + 4, CountTot);
}

// One save-under area: held while the menu or the show table is open, and besides that only the
// area of the title page's menu, which is never put back.
void Invariants::CheckSaveUnder() {
    // Either a button drawn as pressed or the menu's frame on the screen counts as an open
    // overlay. While one is open, any save-under area is accepted.
    const bool Overlay = support::ButtonShownPressed(ShowButton) ||
                         support::ButtonShownPressed(MenuButton) ||
                         MenuShownAt(XPlayB, YPlayB + 17);
    if (!Overlay && TempBuf != nullptr && TempBuf != TitleSaveUnder_) {
        Broken("a save-under area is held with neither the menu nor the show table open");
    }
}

} // namespace monkey
