// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The play off the table, and the expert that searches it from what its seat can see.
#include "house/expert.h"
#include "house/seatview.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "house/houseplay.h"
#include "platform/system.h"
#include "rules/play.h"
#include "tests/support/case_name.h"
#include "tests/support/drawn_table.h"

#include <algorithm>

namespace {

// Plays fixed hands through the play model, then checks how the expert ranks and chooses cards.
// The model tests need no table: StartPlay makes a state, LayCard advances it, and the points and
// the order laid are compared once nobody is left to lay. The expert is first given views built by
// hand. ExpertSeat then sets the game's globals, from which SeatViewOf builds a view and
// DoHPlayCard makes a real play. Card arrays start at index 1, so position 0 can mean that no card
// fits.
struct ModelCase {
    const char *Title;
    const char *First, *Second; // sides 0 and 1; each lays its first card that fits
    int Lead;
    const char *Laid; // the cards in the order laid
    int Points0, Points1;
};

const ModelCase ModelCases[] = {
    {"a fifteen and the last card", "TD", "5H", 0, "TD 5H", 0, 3},
    {"the other side out of cards: the last card", "KD QD", "AH", 0, "KD AH QD", 1, 0},
    {"alone: 31 scores 2 and no last card after it", "KC QD 9C 2D", "", 0, "KC QD 9C 2D", 2, 0},
    {"alone: the go 1, a new series, the last card 1", "KC QD 9C 5D", "", 0, "KC QD 9C 5D", 2, 0},
    {"the other side's last card left 28: its go, then the last card", "8C 5S 4S", "KD QD", 1,
     "KD 8C QD 5S 4S", 1, 1},
    {"a go in the exchange: the other plays on and pegs it", "KC 9D", "QH 8S 7S", 0,
     "KC QH 9D 8S 7S", 1, 3}, // 29: the go 1 for side 0; 8 7 (15): 2 and the last card 1
    {"a pair and three of a kind", "4C 4D", "4H 9S", 0, "4C 4H 4D 9S", 6, 3},
};

class PlayModel : public ::testing::TestWithParam<ModelCase> {};

// Takes the lowest position that keeps the count at 31 or less, which makes the order of cards in
// a case's text its playing plan. With 28 on the count, 5S (33) and 4S (32) are both passed over
// and the result is 0.
int FirstThatFits(const PlayState &State) {
    for (int i = 1; i <= State.NumCards[State.ToLay]; i++) {
        if (Convert10ToActualValue(State.Cards[State.ToLay][i]) + State.Count <= 31) {
            return i;
        }
    }
    return 0;
}

TEST_P(PlayModel, ScoresTheCardsTheGoesThirtyOneAndTheLastCard) {
    const ModelCase &Case = GetParam();
    int First[5], Second[5];
    const int NumFirst = Put(First, Case.First), NumSecond = Put(Second, Case.Second);
    PlayState State = StartPlay(First, NumFirst, Second, NumSecond, Case.Lead);
    // A negative ToLay marks the end of the play. Until then LayCard itself settles goes and new
    // series, so the loop does nothing for them.
    while (State.ToLay >= 0) {
        const int Posn = FirstThatFits(State);
        // ASSERT leaves the test here, so LayCard is not called with position 0 and a model that
        // names the wrong side cannot keep the loop running.
        ASSERT_NE(Posn, 0) << "the side to lay always has a card that fits";
        LayCard(State, Posn);
    }
    EXPECT_EQ(Names(State.Laid, State.NumLaid), Case.Laid);
    EXPECT_EQ(State.Points[0], Case.Points0);
    EXPECT_EQ(State.Points[1], Case.Points1);
}

// The test names are made from the titles, and GoogleTest wants them unique within a suite, so two
// cases must not share a title.
INSTANTIATE_TEST_SUITE_P(Cases, PlayModel, ::testing::ValuesIn(ModelCases),
                         [](const auto &Info) { return support::CaseName(Info.param.Title); });

// Fills just the own cards, the series with its count, and the size of the other hand. Seen,
// OpponentGo and OwnDeals keep the values a new SeatView has. Count is summed here because Put
// stores cards only.
SeatView ViewWith(const char *Own, const char *Series, int NumOpponent) {
    SeatView View;
    View.NumOwn = Put(View.Own, Own);
    View.NumEntries = Put(View.Series, Series);
    for (int i = 1; i <= View.NumEntries; i++) {
        View.Count += Convert10ToActualValue(View.Series[i]);
    }
    View.NumOpponent = NumOpponent;
    return View;
}

TEST(Expert, RanksEveryCardThatFitsAndNoOther) {
    const SeatView View = ViewWith("KC 5D 9H 6S", "TD JS 2H", 3); // 22: the king does not fit
    const std::vector<PlayValue> Values = RankExpertPlays(View, 7);
    ASSERT_EQ(Values.size(), 3u);
    std::vector<int> Posns;
    for (const PlayValue &Value : Values) {
        Posns.push_back(Value.Posn);
    }
    std::sort(Posns.begin(), Posns.end());
    EXPECT_EQ(Posns, (std::vector<int>{2, 3, 4}));
    // The order is by falling value. The strict comparison lets equal values stand next to each
    // other in either order.
    EXPECT_TRUE(std::is_sorted(Values.begin(), Values.end(),
                               [](const auto &A, const auto &B) { return A.Value > B.Value; }));
    EXPECT_EQ(ExpertCardToPlay(View, 7), Values.front().Posn);
    const std::vector<PlayValue> Again = RankExpertPlays(View, 7);
    for (size_t i = 0; i < Values.size(); i++) {
        EXPECT_EQ(Again[i].Posn, Values[i].Posn) << "the same seed, the same search";
        EXPECT_EQ(Again[i].Value, Values[i].Value);
    }
    // The count is 25, so both ten-cards would make 35 and the answer is 0, not a position.
    EXPECT_EQ(ExpertCardToPlay(ViewWith("KC QD", "TD JS 5H", 2), 7), 0) << "nothing fits";
}

TEST(Expert, AloneItPlaysOutExactly) {
    // 21: the king makes 31 (2) and the five is the last card (1); the five first is a go (1)
    // and the king the last card (1).
    const std::vector<PlayValue> Values = RankExpertPlays(ViewWith("5D KC", "TD JS AH", 0), 1);
    ASSERT_EQ(Values.size(), 2u);
    EXPECT_EQ(Values[0].Posn, 2);
    EXPECT_EQ(Values[0].Value, 3.0);
    EXPECT_EQ(Values[1].Value, 2.0);
}

TEST(Expert, CardsOfOneRankAreWorthTheSame) {
    const std::vector<PlayValue> Values = RankExpertPlays(ViewWith("7D 7C 2S", "", 4), 3);
    ASSERT_EQ(Values.size(), 3u);
    // The two sevens lie at positions 1 and 2, so Posn - 1 indexes this array; position 3 is the
    // deuce and is left out.
    double Sevens[2];
    for (const PlayValue &Value : Values) {
        if (Value.Posn != 3) {
            Sevens[Value.Posn - 1] = Value.Value;
        }
    }
    // Suits score nothing in the play, so the two values must agree to the last bit. An estimate
    // that gave each seven its own random deals would differ here.
    EXPECT_EQ(Sevens[0], Sevens[1]);
}

class ExpertSeat : public TableTest {
  protected:
    // Puts back the globals this fixture's tests change, before the base class does its own
    // clearing, so that the expert level and a go do not leak into later tests.
    void TearDown() override {
        ThisSession = Session{};
        PlayerGo = 0;
        TableTest::TearDown();
    }

    // A hand in play, the house to lay: what the house can see is the same in every variant.
    void Deal(const char *PlayerUnplayed, const char *PlayerCrib) {
        NumHouseCards = Put(HouseCards, "5D 9C 4S 6H");
        HouseHolds("5D 9C 4S 6H");
        int PlayerCrib2[3];
        Put(PlayerCrib2, PlayerCrib);
        // The house's own discards take places 1 and 2 and the player's go to 3 and 4. Put returns
        // 2 here, so the count has to be raised to 4 afterwards.
        NumCribCards = Put(CribCards, "KS QC");
        CribCards[3] = PlayerCrib2[1];
        CribCards[4] = PlayerCrib2[2];
        NumCribCards = 4;
        NumPlayerCards = Put(PlayerCards, PlayerUnplayed);
        TNumPlayerCards = Put(TPlayerCards, PlayerUnplayed);
        StarterCard = Cd("2C");
        HouseDeals = 1;
        PlayerDeals = 0;
        SetSeries("");
    }
};

TEST_F(ExpertSeat, TheHouseChoosesAlikeWhateverItCannotSee) {
    ThisSession.level = Level::Expert;
    struct Variant {
        const char *PlayerUnplayed, *PlayerCrib;
    } Variants[] = {{"KH QH JH TH", "AH 3D"}, {"AD 2D 3H 4H", "TS JD"}, {"5H 5S 9D 6D", "7C 8C"}};
    // Places 1 to 3 hold the choices, since Names reads from index 1.
    int Chosen[4] = {};
    SeatView First;
    for (int v = 0; v < 3; v++) {
        Deal(Variants[v].PlayerUnplayed, Variants[v].PlayerCrib);
        const SeatView View = SeatViewOf(HouseSide);
        if (v == 0) {
            First = View;
        }
        EXPECT_EQ(Names(View.Own, View.NumOwn), Names(First.Own, First.NumOwn));
        EXPECT_EQ(Names(View.Seen, View.NumSeen), Names(First.Seen, First.NumSeen));
        EXPECT_EQ(View.NumOpponent, 4);
        // Seeding again before each play gives the three variants the same random numbers. A
        // different card could then come only from something that differs between the deals.
        sys::srand(99);
        DoHPlayCard();
        // The player still holds four cards and has not said go, so the house lays one card, and
        // CountArray[1] is its choice.
        ASSERT_EQ(NumCountEntries, 1);
        Chosen[v + 1] = CountArray[1];
    }
    EXPECT_EQ(Chosen[2], Chosen[1]) << Names(Chosen, 3);
    EXPECT_EQ(Chosen[3], Chosen[1]) << Names(Chosen, 3);
}

TEST_F(ExpertSeat, TheViewHoldsTheCardsLaidAndTheHouseCrib) {
    Deal("KH QH JH TH", "AH 3D");
    // The kept hands stay as dealt and only the working copies shrink; the cards missing from them
    // are the ones laid.
    TNumPlayerCards = Put(TPlayerCards, "KH JH TH"); // the queen laid
    TNumHouseCards = Put(THouseCards, "5D 4S 6H");   // the nine laid
    SetSeries("QH 9C");
    PlayerGo = 1;
    const SeatView View = SeatViewOf(HouseSide);
    EXPECT_EQ(Names(View.Own, View.NumOwn), "5D 4S 6H");
    // The house's own discards come first, then its laid nine, then the player's queen, although
    // the queen was laid before the nine. The player's discards AH and 3D must not appear.
    EXPECT_EQ(Names(View.Seen, View.NumSeen), "KS QC 9C QH");
    EXPECT_EQ(View.Count, 19);
    EXPECT_EQ(View.NumOpponent, 3);
    EXPECT_TRUE(View.OpponentGo);
    EXPECT_TRUE(View.OwnDeals);
}

} // namespace
