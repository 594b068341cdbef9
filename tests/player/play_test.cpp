// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "tests/support/cardnames.h"
#include "tests/support/case_name.h"

#include "core/menu.h"
#include "player/playerplay.h"

namespace {

using namespace playertest;

// Plays whole player turns through DoPPlayCard by queueing clicks first and then checking the
// scores, count, hand, flags, tones and screen it leaves. A table of cases covers the rules of the
// play: each case sets up the series and both hands, and its acts are turned into screen points
// and queued in order. Single tests after it cover redrawing, an empty hand and leaving through
// the menu. The game state is global, so setup has to come before the run. Targets for buttons are
// negative because fan positions count from 1.
constexpr int PlayTarget = -1, GoTarget = -2, RearrangeTarget = -3;

// One scripted input. The loop that queues the acts looks at Finger first, so Refused and Buttons
// have no effect on a tap; a click marked Refused is queued through AddRefused instead of Add.
struct Act {
    int Target; // a fan position, or one of the buttons above
    bool Refused = false;
    int Buttons = 1;
    bool Finger = false; // a tap on a touch screen
};
constexpr Act Tap(int Target) {
    return {Target, false, 1, true};
}

// The fields up to Acts set up the turn and the rest are what it must leave. Points is the gain
// over the starting score, while HousePoints is compared with the computer's total itself.
// Series31 is the expected Num31Cnts, and CardsLeft is the size of the player's hand afterwards.
struct PlayCase {
    const char *Name;
    std::vector<int> Series, Hand;
    int HouseCards, HouseGoBefore;
    std::vector<Act> Acts;
    int Points, Count, Series31, CardsLeft, HouseGoAfter, PlayerGoAfter;
    bool Declared;       // the turn ended with the test for a winner
    int HousePoints = 0; // what the turn scored for the computer
};

// Ranks for CardOf. Each of these cards counts ten in the play, so a king, a queen and a five make
// 25.
const int K = 13, Q = 12, J = 11;

// Fan positions in the acts refer to the hand as it stands at that moment, since a played card
// closes the gap. In the first case the king at 1 is refused because 25 + 10 passes 31, the six at
// 2 makes 31, and the king is then still at 1. A 31 with cards left gives Count 0 and Series31 1,
// but when the player's last card makes 31 with the computer out of cards, the count stays at 31
// and Series31 at 0. With the computer out at 28, the ace makes 29, the five does not fit, the go
// scores 1, and the five restarts the count at 5 and scores 1 as last card.
const PlayCase PlayCases[] = {
    {"count 25: the king does not fit, the six makes 31, PLAY A CARD scores 2",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(5, Clubs)},
     {CardOf(K, Diamonds), CardOf(6, Hearts)},
     2,
     0,
     {{PlayTarget}, {PlayTarget, true}, {1, true}, {2}, {1, true}, {GoTarget, true}, {PlayTarget}},
     2,
     0,
     1,
     1,
     0,
     0,
     true},
    {"after HOUSE GO at 27: GO refused, the four makes 31, the three does not fit, 2 points",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(7, Clubs)},
     {CardOf(4, Diamonds), CardOf(3, Hearts)},
     1,
     1,
     {{GoTarget, true}, {PlayTarget}, {1}, {1, true}, {PlayTarget}},
     2,
     0,
     1,
     1,
     0,
     0,
     true},
    {"after HOUSE GO at 25: the two and the three both play, PLAY A CARD scores 1",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(5, Clubs)},
     {CardOf(2, Diamonds), CardOf(3, Hearts)},
     1,
     1,
     {{PlayTarget}, {1}, {1}, {PlayTarget}},
     1,
     0,
     1,
     0,
     0,
     0,
     true},
    {"computer out of cards at 28: the ace, the go 1 and a restart, the five, last card 1",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(8, Clubs)},
     {CardOf(5, Diamonds), CardOf(1, Hearts)},
     0,
     0,
     {{GoTarget, true}, {PlayTarget}, {1, true}, {2}, {1}, {PlayTarget}},
     2,
     5,
     1,
     0,
     0,
     0,
     true},
    {"computer out of cards: 31 in the play-out scores 2, then the last card 1",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(1, Clubs)},
     {CardOf(10, Diamonds), CardOf(5, Diamonds)},
     0,
     0,
     {{PlayTarget}, {1}, {PlayTarget, true}, {1}, {PlayTarget}},
     3,
     5,
     1,
     0,
     0,
     0,
     true},
    {"computer out of cards: the go in the play-out, a run, then the last card",
     {CardOf(K, Spades), CardOf(Q, Hearts)},
     {CardOf(9, Diamonds), CardOf(8, Diamonds), CardOf(9, Spades), CardOf(7, Clubs)},
     0,
     0,
     {{PlayTarget}, {1}, {1}, {1}, {1}, {PlayTarget}},
     5, // 9 (29): the go 1; 8 9 (17): no score; 7 (24): a run of three 3, last card 1
     24,
     1,
     0,
     0,
     0,
     true},
    {"the computer's last card left 28: its go, then the player's cards and the last card",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(8, Clubs)},
     {CardOf(5, Diamonds), CardOf(6, Hearts)},
     0,
     0,
     {{PlayTarget}, {1}, {1}, {PlayTarget}},
     1,
     11,
     1,
     0,
     0,
     0,
     true,
     1},
    {"computer out of cards: PLAY A CARD waits for every card; the last at 31 scores 2",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(1, Clubs)},
     {CardOf(10, Diamonds)},
     0,
     0,
     {{PlayTarget}, {1}, {PlayTarget}},
     2,
     31,
     0,
     0,
     0,
     0,
     true},
    {"a second card is refused while the computer is still in the series",
     {CardOf(9, Spades)},
     {CardOf(2, Diamonds), CardOf(3, Hearts)},
     3,
     0,
     {{PlayTarget}, {1}, {1, true}, {GoTarget, true}, {PlayTarget}},
     0,
     11,
     0,
     1,
     0,
     0,
     true},
    {"GO at the start of a turn is taken with a playable card, without the winner test",
     {},
     {CardOf(5, Diamonds), CardOf(6, Hearts)},
     4,
     0,
     {{GoTarget}},
     0,
     0,
     0,
     2,
     0,
     1,
     false},
    {"GO inside the card choice before any card ends the turn",
     {CardOf(J, Spades)},
     {CardOf(5, Diamonds), CardOf(6, Hearts)},
     2,
     0,
     {{PlayTarget}, {GoTarget}},
     0,
     10,
     0,
     2,
     0,
     1,
     true},
    {"one card left: REARRANGE CARDS does nothing in either wait",
     {},
     {CardOf(5, Diamonds)},
     2,
     0,
     {{RearrangeTarget, true}, {PlayTarget}, {RearrangeTarget, true}, {1}, {PlayTarget}},
     0,
     5,
     0,
     0,
     0,
     0,
     true},
    {"a finger's tap on a card plays it, and the turn ends, the computer still in the series",
     {CardOf(9, Spades)},
     {CardOf(2, Diamonds), CardOf(3, Hearts)},
     3,
     0,
     {Tap(1)},
     0,
     11,
     0,
     1,
     0,
     0,
     true},
    {"a finger's tap on a card that does not fit plays nothing; the six makes 31 and scores 2",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(5, Clubs)},
     {CardOf(K, Diamonds), CardOf(6, Hearts)},
     2,
     0,
     {Tap(1), Tap(2)},
     2,
     0,
     1,
     1,
     0,
     0,
     true},
    {"after HOUSE GO at 25 a finger plays the two and the three, then the series scores 1",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(5, Clubs)},
     {CardOf(2, Diamonds), CardOf(3, Hearts)},
     1,
     1,
     {Tap(1), Tap(1)},
     1,
     0,
     1,
     0,
     0,
     0,
     true},
    {"computer out of cards: a finger plays the ace, the go 1 and a restart, the five, last 1",
     {CardOf(K, Spades), CardOf(Q, Hearts), CardOf(8, Clubs)},
     {CardOf(5, Diamonds), CardOf(1, Hearts)},
     0,
     0,
     {Tap(2), Tap(1)},
     2,
     5,
     1,
     0,
     0,
     0,
     true},
    {"the right button and two buttons together hit nothing",
     {CardOf(9, Spades)},
     {CardOf(2, Diamonds), CardOf(3, Hearts)},
     3,
     0,
     {{PlayTarget, true, 2},
      {GoTarget, true, 3},
      {PlayTarget},
      {1, true, 2},
      {PlayTarget, true, 4},
      {2},
      {PlayTarget}},
     0,
     12,
     0,
     1,
     0,
     0,
     true},
};

// GoogleTest finds this overload through the namespace of PlayCase and prints the case in failure
// messages instead of its raw bytes.
void PrintTo(const PlayCase &c, std::ostream *Out) {
    *Out << (c.Series.empty() ? "no series" : "series " + Names(c.Series)) << ", hand "
         << Names(c.Hand) << ", the computer holds " << c.HouseCards
         << (c.HouseGoBefore ? " after its GO" : "");
}

// TableTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayerPlay : public TableTest, public ::testing::WithParamInterface<PlayCase> {};

Point Where(int Target) {
    switch (Target) {
    case PlayTarget:
        return ButtonPoint(PlayCardButton);
    case GoTarget:
        return ButtonPoint(GoButton);
    case RearrangeTarget:
        return ButtonPoint(RearrangeButton);
    default:
        // Any other target is taken as a fan position, so a new button target needs its own case
        // above.
        return CardPoint(Target);
    }
}

TEST_P(PlayerPlay, TurnFollowsTheRulesOfThePlay) {
    const PlayCase &c = GetParam();
    SetSeries(c.Series);
    GivePlayHand(c.Hand);
    GiveHouseCards(c.HouseCards);
    // Set for every case, including 0, because the go of the computer changes what the player may
    // do: with it set, the case at 27 refuses GO while the four still fits.
    HouseGo = c.HouseGoBefore;
    // A total past 121 shows whether the turn ended with the test for a winner.
    PTotScore = POldTotScore = 130;
    // The winner test can set PlayerWins, so the game holes start from a known value as well.
    P1GameHole = P2GameHole = 0;
    for (const Act &a : c.Acts) {
        if (a.Finger) {
            // A tap that plays nothing is queued like any other: in the case at 25 the tap on the
            // king changes nothing and the next one plays the six.
            Clicks.Tap(Where(a.Target), "tap");
        } else if (a.Refused) {
            AddRefused(Where(a.Target), "refused click", a.Buttons);
        } else {
            // The nullptr fills the place where later tests pass a callback.
            Clicks.Add(Where(a.Target), "click", nullptr, a.Buttons);
        }
    }
    // All input is queued by now; the turn takes it in order from its own waits.
    Run(DoPPlayCard);
    // The starting 130 is subtracted, leaving only the points of this turn.
    EXPECT_EQ(PTotScore - 130, c.Points);
    EXPECT_EQ(HTotScore, c.HousePoints);
    EXPECT_EQ(CountTot, c.Count);
    EXPECT_EQ(Num31Cnts, c.Series31);
    EXPECT_EQ(TNumPlayerCards, c.CardsLeft);
    EXPECT_EQ(HouseGo, c.HouseGoAfter);
    EXPECT_EQ(PlayerGo, c.PlayerGoAfter);
    // At 130 points a winner test at the end of the turn must set PlayerWins, so 0 means that the
    // turn ended without it, as GO at the start of a turn does.
    EXPECT_EQ(PlayerWins, c.Declared ? 1 : 0);
    // Every way out of the turn has to release its buttons, including GO from inside the card
    // choice, where PLAY A CARD was pressed first.
    for (TableButton b : {PlayCardButton, GoButton, RearrangeButton}) {
        EXPECT_FALSE(ButtonShownPressed(b)) << "button " << b << " left pressed";
    }
}

// The suffixes must be unique and made of letters, digits and underscores, so two case names must
// not become the same after CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerPlay, ::testing::ValuesIn(PlayCases),
                         [](const auto &info) { return support::CaseName(info.param.Name); });

using PlayerTurn = TableTest;

TEST_F(PlayerTurn, PlayedCardLeavesTheFanAndJoinsTheSeries) {
    const std::vector<int> Hand = {CardOf(3, Spades), CardOf(9, Hearts), CardOf(K, Clubs),
                                   CardOf(4, Diamonds)};
    GivePlayHand(Hand);
    GiveHouseCards(4);
    Clicks.Add(ButtonPoint(PlayCardButton), "PLAY A CARD");
    // Position 2 is the nine, as the fan counts from 1.
    Clicks.Add(CardPoint(2), "the nine");
    Clicks.Add(ButtonPoint(PlayCardButton), "PLAY A CARD again");
    // Tones from the setup would shift the indexes checked below.
    headless::ClearTones();
    Run(DoPPlayCard);
    EXPECT_EQ(TNumPlayerCards, 3);
    // Slot 0 is not part of the hand: the three cards left occupy slots 1 to 3, closed up and in
    // their old order.
    EXPECT_EQ(std::vector<int>(TPlayerCards + 1, TPlayerCards + 4),
              (std::vector<int>{CardOf(3, Spades), CardOf(K, Clubs), CardOf(4, Diamonds)}));
    EXPECT_EQ(NumCountEntries, 1);
    EXPECT_EQ(CountArray[1], CardOf(9, Hearts));
    EXPECT_EQ(CountTot, 9);

    // The attention signal, then the click tone of the card.
    const auto &tones = headless::Tones();
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[2].frequency, 2200u);
    EXPECT_EQ(tones[2].durationMs, 250u);

    // The fan as it is drawn from scratch.
    const std::vector<unsigned char> Drawn = Screen();
    // Redraws the whole fan over the one the turn left; equal screens mean that the partial redraw
    // put the same cards in the same places.
    ShowCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards);
    EXPECT_TRUE(Screen() == Drawn) << "the fan was not redrawn from the played card on";
}

TEST_F(PlayerTurn, WithoutCardsTheTurnAnnouncesItselfAndReturns) {
    GivePlayHand({});
    GiveHouseCards(2);
    headless::ClearTones();
    // No clicks are queued, so the turn has to return without waiting for one.
    Run(DoPPlayCard);
    EXPECT_EQ(MessageColour(), 1);
    const auto &tones = headless::Tones();
    ASSERT_EQ(tones.size(), 2u);
    for (const auto &t : tones) {
        EXPECT_EQ(t.frequency, 1700u);
        EXPECT_EQ(t.durationMs, 190u);
    }
    // Start to start is 290 ms: a tone of 190 ms and a pause of 100 ms.
    EXPECT_EQ(tones[1].startMs - tones[0].startMs, 290u);
}

TEST_F(PlayerTurn, NewGameInTheCardChoiceLeavesAtOnceAndReleasesPlayACard) {
    GivePlayHand({CardOf(5, Diamonds), CardOf(6, Hearts)});
    GiveHouseCards(2);
    // With 130 points a winner test would set PlayerWins, so the 0 expected below proves that it
    // was skipped.
    PTotScore = POldTotScore = 130;
    P1GameHole = P2GameHole = 0;
    Clicks.Add(ButtonPoint(PlayCardButton), "PLAY A CARD");
    Clicks.Add(ButtonPoint(MenuButton), "MENU");
    // Row 0 of the menu, which opens 17 pixels below YPlayB.
    Clicks.Add(MenuRowPoint(XPlayB, YPlayB + 17, 0), "NEW GAME");
    Run(DoPPlayCard);
    EXPECT_EQ(NewSession, 1);
    EXPECT_EQ(PlayerWins, 0) << "no test for a winner after NEW GAME";
    EXPECT_EQ(TNumPlayerCards, 2);
    EXPECT_FALSE(ButtonShownPressed(PlayCardButton));
    EXPECT_TRUE(ButtonShownPressed(MenuButton)) << "the new session releases MENU";
}

TEST_F(PlayerTurn, NewGameAfterATextScreenDrawsNothingOnTheWayOut) {
    GivePlayHand({CardOf(5, Diamonds), CardOf(6, Hearts)});
    GiveHouseCards(2);
    Clicks.Add(ButtonPoint(PlayCardButton), "PLAY A CARD");
    Clicks.Add(ButtonPoint(MenuButton), "MENU");
    Clicks.Add(MenuRowPoint(XPlayB, YPlayB + 17, 1), "INSTRUCTIONS",
               [] { headless::QueueKey(headless::NowMs(), 13); });
    // Shared, because the callback is stored with the click and fills the same vector that the
    // test reads after the run.
    auto page = std::make_shared<std::vector<unsigned char>>();
    // After the text screen the menu row is at a different place from the first two menu clicks,
    // so its point is given from the origin. The row itself is left out of both captures because
    // choosing it changes its look.
    Clicks.Add(MenuRowPoint(xr + 268, yr + 350, 0), "NEW GAME on the redrawn page",
               [page] { *page = ScreenExcept(xr + 268, yr + 350, xr + 372, yr + 366); });
    Run(DoPPlayCard);
    EXPECT_EQ(NewSession, 1);
    EXPECT_EQ(InGame, 0);
    // Only the NEW GAME row changed: nothing of the table came back.
    EXPECT_TRUE(ScreenExcept(xr + 268, yr + 350, xr + 372, yr + 366) == *page);
}

} // namespace
