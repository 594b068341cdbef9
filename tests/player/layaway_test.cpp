// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "player/layaway.h"

namespace {

using namespace playertest;

// The order matters because the tests pick cards by place, counted from 1. The nine is third and
// the seven sixth; once a card before it has gone, the seven stands fifth.
const std::vector<int> SixCards = {CardOf(1, Spades),  CardOf(5, Hearts),    CardOf(9, Clubs),
                                   CardOf(11, Hearts), CardOf(13, Diamonds), CardOf(7, Spades)};

// Each test queues its clicks first and then lets Run play them through DoLayAwayP. A check
// attached to a click sees the table as the clicks before it left it, so what the last click did
// is checked after Run.
class LayAway : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        GiveHand(SixCards);
        // The computer's two cards are in the crib already.
        NumCribCards = 2;
        // The crib array is filled from element 1, so the player's two cards are expected in
        // elements 3 and 4.
        CribCards[1] = CardOf(2, Clubs);
        CribCards[2] = CardOf(3, Clubs);
        // The backs have to be on the screen as well as in the count, because
        // ExpectTableMatchesTheCards later redraws every crib card and compares pixels.
        ShowBackCard(XCribB, YCribB);
        ShowBackCard(XCribB + CardDispl, YCribB);
    }

    // Copies the 1-based array into a vector that starts at 0, cutting it at the current count.
    // Crib() does the same, so Crib()[2] is CribCards[3].
    std::vector<int> Hand() const {
        return std::vector<int>(PlayerCards + 1, PlayerCards + 1 + NumPlayerCards);
    }
    std::vector<int> Crib() const {
        return std::vector<int>(CribCards + 1, CribCards + 1 + NumCribCards);
    }

    // The nine and then the seven went into the crib, and the lay-away is over.
    void ExpectNineAndSevenLaidAway() {
        EXPECT_EQ(Hand(), (std::vector<int>{CardOf(1, Spades), CardOf(5, Hearts),
                                            CardOf(11, Hearts), CardOf(13, Diamonds)}));
        EXPECT_EQ(Crib(), (std::vector<int>{CardOf(2, Clubs), CardOf(3, Clubs), CardOf(9, Clubs),
                                            CardOf(7, Spades)}));
        EXPECT_FALSE(ButtonShownPressed(LayAwayButton));
        ExpectTableMatchesTheCards();
    }

    // The table as drawing the hand and the crib from scratch gives it.
    void ExpectTableMatchesTheCards() {
        // The screen is taken before the redraw and compared after it: if the game drew the cards
        // rightly, drawing them once more changes no pixel.
        const std::vector<unsigned char> Drawn = Screen();
        ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
        for (int i = 0; i < NumCribCards; i++) {
            ShowBackCard(XCribB + i * CardDispl, YCribB);
        }
        EXPECT_TRUE(Screen() == Drawn) << "the fan or the crib is drawn wrong";
    }
};

TEST_F(LayAway, CardsGoOnlyAfterLayAwayCardsAndTheSecondEndsIt) {
    AddRefused(CardPoint(1), "a card before LAY AWAY CARDS");
    AddRefused(ButtonPoint(PlayCardButton), "PLAY A CARD");
    AddRefused(ButtonPoint(GoButton), "GO");
    AddRefused(ButtonPoint(LayAwayButton), "LAY AWAY CARDS with the right button", 2);
    Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS");
    AddRefused(ButtonPoint(LayAwayButton), "LAY AWAY CARDS again");
    // Refused even with LAY AWAY CARDS pressed, so the nine is still third for the next click.
    AddRefused(CardPoint(3), "a card with the right button", 2);
    Clicks.Add(CardPoint(3), "the nine", [] { EXPECT_TRUE(ButtonShownPressed(LayAwayButton)); });
    // With the nine gone the hand is ace, five, jack, king, seven, which puts the seven fifth.
    // This check runs before the seven leaves, hence three crib cards and five in the hand.
    Clicks.Add(CardPoint(5), "the last card, once the seven", [this] {
        EXPECT_EQ(Crib(), (std::vector<int>{CardOf(2, Clubs), CardOf(3, Clubs), CardOf(9, Clubs)}));
        EXPECT_EQ(NumPlayerCards, 5);
    });
    // Drops tones sounded before the lay-away, since the list below is compared whole.
    headless::ClearTones();
    Run(DoLayAwayP);
    ExpectNineAndSevenLaidAway();
    EXPECT_EQ(MessageColour(), 1);

    // The attention signal, then a click tone for each card.
    std::vector<std::pair<unsigned, unsigned long>> tones;
    for (const auto &t : headless::Tones()) {
        tones.push_back({t.frequency, t.durationMs});
    }
    // Two entries belong to the signal and two to the cards, so a tone for a refused click would
    // make the comparison fail.
    EXPECT_EQ(tones, (std::vector<std::pair<unsigned, unsigned long>>{
                         {1700, 190}, {1700, 190}, {2200, 250}, {2200, 250}}));
}

// On a touch screen one tap chooses: a finger on a card lays it away as LAY AWAY CARDS and the
// card would, the second ends the lay-away; a mouse still needs the button first.
TEST_F(LayAway, AFingersTapOnACardLaysItAwayAtOnce) {
    Clicks.Tap(CardPoint(3), "a finger on the nine");
    // LAY AWAY CARDS was never clicked here, yet the first tap leaves it shown pressed.
    Clicks.Tap(CardPoint(5), "a finger on the last card, once the seven", [] {
        EXPECT_TRUE(ButtonShownPressed(LayAwayButton));
        EXPECT_EQ(NumPlayerCards, 5);
    });
    Run(DoLayAwayP);
    ExpectNineAndSevenLaidAway();
}

// One long press lays away both cards: the king is fifth, and when it goes the seven moves from
// sixth to fifth, under the pointer that is still down.
TEST_F(LayAway, AHeldButtonLaysAwayTheCardThatMovesUnderIt) {
    Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS");
    Clicks.Add(CardPoint(5), "held on the fifth card", nullptr, 1, 700);
    Run(DoLayAwayP);
    EXPECT_EQ(Crib()[2], CardOf(13, Diamonds));
    EXPECT_EQ(Crib()[3], CardOf(7, Spades));
    EXPECT_EQ(NumPlayerCards, 4);
}

// Without the five the hand is ace, nine, jack, king, seven. Swapping places 1 and 5 gives seven,
// nine, jack, king, ace, so the click on place 1 takes the seven. LAY AWAY CARDS is not clicked
// again after the rearranging.
TEST_F(LayAway, RearrangingMidwayLaysAwayTheCardNowShownThere) {
    Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS");
    Clicks.Add(CardPoint(2), "the five");
    Clicks.Add(ButtonPoint(RearrangeButton), "REARRANGE CARDS");
    Clicks.Add(CardPoint(1), "the ace");
    Clicks.Add(CardPoint(5), "swapped with the last card, the seven");
    Clicks.Add(ButtonPoint(RearrangeButton), "REARRANGE CARDS ends it");
    Clicks.Add(CardPoint(1), "the seven, now first");
    Run(DoLayAwayP);
    EXPECT_EQ(Crib(), (std::vector<int>{CardOf(2, Clubs), CardOf(3, Clubs), CardOf(5, Hearts),
                                        CardOf(7, Spades)}));
    EXPECT_EQ(Hand(), (std::vector<int>{CardOf(9, Clubs), CardOf(11, Hearts), CardOf(13, Diamonds),
                                        CardOf(1, Spades)}));
    EXPECT_FALSE(ButtonShownPressed(RearrangeButton));
    ExpectTableMatchesTheCards();
}

TEST_F(LayAway, ShowTableAndMenuComeAndGoInEveryWait) {
    // Shared by pointer so that both lambdas, stored with the clicks, use the same snapshot.
    auto table = std::make_shared<std::vector<unsigned char>>();
    auto keep = [table] { *table = Screen(); };
    auto same = [table] { EXPECT_TRUE(Screen() == *table) << "the table was not put back"; };
    Clicks.Add(ButtonPoint(ShowButton), "SHOW before LAY AWAY CARDS", keep);
    Clicks.Add(ButtonPoint(ShowButton), "SHOW closes",
               [] { EXPECT_TRUE(ButtonShownPressed(ShowButton)); });
    Clicks.Add(ButtonPoint(MenuButton), "MENU before LAY AWAY CARDS", same);
    Clicks.Add(ButtonPoint(MenuButton), "MENU closes", [] {
        EXPECT_TRUE(ButtonShownPressed(MenuButton));
        EXPECT_NE(TempBuf, nullptr);
    });
    Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS", same);
    // A fresh snapshot is needed, as LAY AWAY CARDS is now shown pressed and the earlier picture
    // no longer holds.
    Clicks.Add(ButtonPoint(ShowButton), "SHOW while laying away", keep);
    Clicks.Add(ButtonPoint(ShowButton), "SHOW closes");
    Clicks.Add(ButtonPoint(MenuButton), "MENU while laying away", same);
    Clicks.Add(ButtonPoint(MenuButton), "MENU closes");
    Clicks.Add(CardPoint(1), "the ace", same);
    // Place 1 again: the five moved up when the ace went.
    Clicks.Add(CardPoint(1), "the five");
    Run(DoLayAwayP);
    EXPECT_EQ(NumPlayerCards, 4);
    EXPECT_EQ(TempBuf, nullptr);
}

TEST_F(LayAway, NewGameReturnsAtOnceAndLeavesHandAndCribAsTheyStood) {
    struct Case {
        const char *Name;
        bool Started; // LAY AWAY CARDS clicked and one card laid away
        bool Rearranging;
    };
    for (const Case c :
         {Case{"before LAY AWAY CARDS", false, false}, Case{"after one card", true, false},
          Case{"while rearranging", true, true}}) {
        SCOPED_TRACE(c.Name);
        // SetUp runs once for the whole loop, so each case restores the hand, the crib count and
        // NewSession, which the case before set to 1.
        GiveHand(SixCards);
        NumCribCards = 2;
        NewSession = 0;
        if (c.Started) {
            Clicks.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS");
            Clicks.Add(CardPoint(6), "the seven");
        }
        if (c.Rearranging) {
            Clicks.Add(ButtonPoint(RearrangeButton), "REARRANGE CARDS");
            // Only the first card of a swap is chosen, so the menu interrupts a rearrangement that
            // is half done.
            Clicks.Add(CardPoint(2), "a source card");
        }
        Clicks.Add(ButtonPoint(MenuButton), "MENU");
        Clicks.Add(MenuRowPoint(XPlayB, YPlayB + 17, 0), "NEW GAME");
        Run(DoLayAwayP);
        EXPECT_EQ(NewSession, 1);
        // A started case has laid away the seven alone: 6 - 1 = 5 in the hand and 2 + 1 = 3 in the
        // crib. Leaving early neither takes that back nor lays away a second card.
        EXPECT_EQ(NumPlayerCards, c.Started ? 5 : 6);
        EXPECT_EQ(NumCribCards, c.Started ? 3 : 2);
        EXPECT_FALSE(ButtonShownPressed(LayAwayButton));
        EXPECT_FALSE(ButtonShownPressed(RearrangeButton));
        // What the new session does with the menu.
        ResetScreenNewSession();
        // NEW GAME leaves the menu's saved area held when the wait ends; the reset gives it up, so
        // the next case can open its own menu.
        EXPECT_EQ(TempBuf, nullptr);
    }
}

} // namespace
