// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The table played with keys: each key does what a click on its button or card does, a key that
// means nothing where it is typed is dropped, and no key typed at the table is left for a text
// screen.
#include "fixture.h"

#include "core/menu.h"
#include "house/advise.h"
#include "platform/console.h"
#include "player/hint.h"
#include "player/layaway.h"
#include "player/playerplay.h"

#include <memory>
#include <string>
#include <utility>

namespace {

using namespace playertest;

constexpr int Esc = 27, Enter = 13, Extended = 0, F1 = 59, Up = 72, Down = 80;

const std::vector<int> SixCards = {CardOf(1, Spades),  CardOf(5, Hearts),    CardOf(9, Clubs),
                                   CardOf(11, Hearts), CardOf(13, Diamonds), CardOf(7, Spades)};

// What a turn leaves: the game, the screen and the tones (frequency and length).
struct Outcome {
    std::vector<int> State;
    std::vector<unsigned char> Picture;
    std::vector<std::pair<unsigned, unsigned long>> Tones;
    bool operator==(const Outcome &) const = default;
};

// One action given as a click or as keys.
struct Act {
    Point At;
    std::vector<int> Keys;
};
Act Key(Point At, int Code) {
    return {At, {Code}};
}

bool TextShows(const std::string &What) {
    std::string Text;
    for (int Cell = 0; Cell < TextColumns * TextRows; Cell++) {
        Text += static_cast<char>(TextScreen()[Cell].character);
    }
    return Text.find(What) != std::string::npos;
}

enum Turn { LayingAway, Playing };

// The table of a turn about to begin: six cards to lay away with the player dealing, or four to
// play after a four and a seven with the house holding three cards.
void Lay(Turn Of) {
    if (Of == LayingAway) {
        NumPlayerCards = 6;
        for (int i = 1; i <= 6; i++) {
            PlayerCards[i] = SixCards[i - 1];
        }
        ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
        NumCribCards = 2;
        CribCards[1] = CardOf(2, Clubs);
        CribCards[2] = CardOf(3, Clubs);
        PlayerDeals = 1;
        HouseDeals = 0;
    } else {
        NumPlayerCards = TNumPlayerCards = 4;
        const int Four[] = {CardOf(5, Diamonds), CardOf(4, Hearts), CardOf(10, Spades),
                            CardOf(6, Clubs)};
        for (int i = 1; i <= 4; i++) {
            PlayerCards[i] = TPlayerCards[i] = Four[i - 1];
        }
        ShowCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards);
        TNumHouseCards = 3;
        for (int i = 1; i <= 3; i++) {
            THouseCards[i] = CardOf(i + 10, Clubs);
        }
        NumCountEntries = 2;
        CountArray[1] = CardOf(4, Spades);
        CountArray[2] = CardOf(7, Hearts);
        CountTot = 11;
    }
    InitCardPosn();
}

// The places of the fan whose card shows the hint's frame.
std::vector<int> FramedPosns() {
    std::vector<int> Posns;
    for (int k = 1; k <= 6; k++) {
        const Rectangle R = CardPosn(k);
        if (FanPlaceHeld(k) && getpixel(R.XB, R.YB + 60) == HintColor) {
            Posns.push_back(k);
        }
    }
    return Posns;
}

class Keys : public TableTest {
  protected:
    // The turn played from a freshly laid table with the acts' clicks or their keys, after keys
    // that must change nothing.
    Outcome Play(Turn Of, const std::vector<Act> &Acts, bool ByKeys,
                 const std::vector<int> &Dropped = {}) {
        TearDown();
        SetUp();
        Lay(Of);
        headless::ClearTones();
        Script Input;
        if (!Dropped.empty()) {
            auto Before = std::make_shared<Outcome>();
            Input.Keys(Dropped, "keys that mean nothing here", [Before] {
                *Before = {GameState(), Screen(), {}};
            });
            Input.Expect("they changed nothing", [Before] {
                EXPECT_EQ(GameState(), Before->State);
                EXPECT_TRUE(Screen() == Before->Picture) << "the screen changed";
            });
        }
        Framed.clear();
        for (const Act &a : Acts) {
            if (a.At.x < 0 && !ByKeys) {
                continue; // a key without a click: the hint
            }
            if (ByKeys) {
                Input.Keys(a.Keys, "a key");
            } else {
                Input.Add(a.At, "a click");
            }
            if (a.At.x < 0) {
                Input.Expect("the frames of the hint", [this] { Framed.push_back(FramedPosns()); });
            }
        }
        Input.Install();
        try {
            Of == LayingAway ? DoLayAwayP() : DoPPlayCard();
        } catch (const ScriptEnded &end) {
            ADD_FAILURE() << "the game waited for more after: " << end.After;
        }
        EXPECT_TRUE(Input.Finished()) << "the turn ended before its last act";
        EXPECT_EQ(kbhit(), 0) << "a key was left for what comes next";
        Outcome o{GameState(), Screen(), {}};
        for (const headless::ToneRecord &t : headless::Tones()) {
            o.Tones.push_back({t.frequency, t.durationMs});
        }
        return o;
    }

    std::vector<std::vector<int>> Framed; // at each hint of the last turn played
};

struct KeyCase {
    const char *Name;
    Turn Of;
    std::vector<Act> Acts;
};

std::vector<KeyCase> KeyCases() {
    const Point Lay = ButtonPoint(LayAwayButton), PlayCard = ButtonPoint(PlayCardButton),
                Rearrange = ButtonPoint(RearrangeButton), Go = ButtonPoint(GoButton),
                Show = ButtonPoint(ShowButton), Menu = ButtonPoint(MenuButton);
    const auto Row = [](int r) { return MenuRowPoint(XPlayB, YPlayB + 17, r); };
    return {
        {"LAY AWAY CARDS and two cards",
         LayingAway,
         {Key(Lay, 'L'), Key(CardPoint(1), '1'), Key(CardPoint(5), '5')}},
        {"lower case", LayingAway, {Key(Lay, 'l'), Key(CardPoint(6), '6'), Key(CardPoint(2), '2')}},
        {"rearranging, then the lay-away",
         LayingAway,
         {Key(Rearrange, 'R'), Key(CardPoint(2), '2'), Key(CardPoint(6), '6'), Key(Rearrange, 'r'),
          Key(Lay, 'L'), Key(CardPoint(6), '6'), Key(CardPoint(1), '1')}},
        {"the show table, closed by any key",
         LayingAway,
         {Key(Show, 'S'),
          {Show, {'x'}},
          Key(Lay, 'L'),
          Key(CardPoint(3), '3'),
          Key(CardPoint(3), '3')}},
        {"PLAY A CARD, a card, PLAY A CARD",
         Playing,
         {Key(PlayCard, 'P'), Key(CardPoint(3), '3'), Key(PlayCard, 'p')}},
        {"a card that does not fit, then GO", Playing, {Key(PlayCard, 'P'), {Go, {'G'}}}},
        {"GO", Playing, {Key(Go, 'g')}},
        {"the menu closed with M",
         Playing,
         {Key(Menu, 'M'), Key(Menu, 'm'), Key(PlayCard, 'P'), Key(CardPoint(4), '4'),
          Key(PlayCard, 'P')}},
        {"the menu closed with Esc", Playing, {Key(Menu, 'M'), Key(Menu, Esc), Key(Go, 'G')}},
        {"SOUND ON/OFF by its key",
         Playing,
         {Key(Menu, 'M'), Key(Row(3), 'S'), Key(Menu, 'M'), Key(Go, 'G')}},
        {"SOUND ON/OFF by the arrows and Enter",
         Playing,
         {Key(Menu, 'M'),
          {Row(3), {Extended, Up, Extended, Up, Extended, Up, Enter}},
          Key(Menu, 'M'),
          Key(Go, 'G')}},
        {"NEW GAME by its key", Playing, {Key(Menu, 'M'), Key(Row(0), 'n')}},
        {"NEW GAME by the arrows and Enter",
         LayingAway,
         {Key(Menu, 'M'), {Row(0), {Extended, Down, Extended, Down, Extended, Up, Enter}}}},
    };
}

TEST_F(Keys, EachKeyDoesWhatAClickOnItsButtonOrCardDoes) {
    for (const KeyCase &c : KeyCases()) {
        SCOPED_TRACE(c.Name);
        const Outcome Clicked = Play(c.Of, c.Acts, false);
        const Outcome Typed = Play(c.Of, c.Acts, true);
        EXPECT_EQ(Typed.State, Clicked.State);
        EXPECT_TRUE(Typed.Picture == Clicked.Picture) << "the screens differ";
        EXPECT_EQ(Typed.Tones, Clicked.Tones);
    }
}

// Keys of nothing at the table, of a button or place that means nothing in this wait, of a
// place without a card: each is taken and dropped, and the turn goes on as without them.
TEST_F(Keys, KeysThatMeanNothingWhereTheyAreTypedAreDropped) {
    const std::vector<Act> LayAway = {Key(ButtonPoint(LayAwayButton), 'L'), Key(CardPoint(1), '1'),
                                      Key(CardPoint(1), '1')};
    const std::vector<int> Junk = {'x', 'Q',      '9', '0', Enter, Esc, ' ', Extended,
                                   F1,  Extended, Up,  'P', 'G',   '1', '7'};
    const Outcome Plain = Play(LayingAway, LayAway, false);
    EXPECT_TRUE(Play(LayingAway, LayAway, true, Junk) == Plain);
    // In the card choice with four cards, 5 and 6 name places without a card.
    const std::vector<Act> PlayOne = {Key(ButtonPoint(PlayCardButton), 'P'), Key(CardPoint(1), '1'),
                                      Key(ButtonPoint(PlayCardButton), 'P')};
    const Outcome Played = Play(Playing, PlayOne, true);
    EXPECT_TRUE(Play(Playing, PlayOne, true, {'5', '6', 'L', 'Z'}) == Played);
}

// A key typed at the table and then MENU, INSTRUCTIONS: the instructions wait for their own keys
// (a page down, then Enter) instead of closing at once on the key from the table.
TEST_F(Keys, AKeyTypedAtTheTableIsNotLeftForALaterTextScreen) {
    for (int Typed : {Enter, Esc, int{'q'}}) {
        SCOPED_TRACE(Typed);
        TearDown();
        SetUp();
        Lay(LayingAway);
        bool SecondPage = false, Asked = false;
        Script Input;
        Input.Keys({Typed}, "a key that closes a text screen");
        Input.Add(ButtonPoint(MenuButton), "MENU");
        Input.Add(MenuRowPoint(XPlayB, YPlayB + 17, 1), "INSTRUCTIONS");
        Input.Add(MenuRowPoint(xr + 268, yr + 350, 0), "NEW GAME on the page after it");
        headless::SetPollCallback([&] {
            if (!headless::InGraphicsMode()) {
                SecondPage = SecondPage || TextShows("PAGE 2 OF 8");
                if (!Asked) {
                    Asked = true;
                    for (int code : {Extended, 81, Enter}) {
                        headless::QueueKey(headless::NowMs(), code);
                    }
                }
                return;
            }
            Input.Poll();
        });
        try {
            DoLayAwayP();
        } catch (const ScriptEnded &end) {
            ADD_FAILURE() << "the game waited for more after: " << end.After;
        }
        EXPECT_TRUE(Asked) << "no instructions shown";
        EXPECT_TRUE(SecondPage) << "the instructions closed before their own keys";
        EXPECT_EQ(NewSession, 1);
        std::free(TempBuf);
        TempBuf = nullptr;
    }
}

const Act Hint{{-1, -1}, {'H'}};

// A hint is drawn and removed without a pixel left: each turn ends as the same turn without it.
TEST_F(Keys, TheHintLeavesNoPixelBehind) {
    const Point Lay = ButtonPoint(LayAwayButton), PlayCard = ButtonPoint(PlayCardButton),
                Rearrange = ButtonPoint(RearrangeButton), Go = ButtonPoint(GoButton),
                Show = ButtonPoint(ShowButton), Menu = ButtonPoint(MenuButton);
    const KeyCase Cases[] = {
        {"hinted, then laid away",
         LayingAway,
         {Hint, Key(Lay, 'L'), Key(CardPoint(1), '1'), Key(CardPoint(1), '1')}},
        {"hinted while laying away, the last card first",
         LayingAway,
         {Key(Lay, 'L'), Hint, Key(CardPoint(6), '6'), Key(CardPoint(4), '4')}},
        {"hinted cards swapped",
         LayingAway,
         {Hint, Key(Rearrange, 'R'), Key(CardPoint(1), '1'), Key(CardPoint(6), '6'),
          Key(CardPoint(2), '2'), Key(CardPoint(5), '5'), Key(Rearrange, 'R'), Hint, Key(Lay, 'L'),
          Key(CardPoint(3), '3'), Key(CardPoint(3), '3')}},
        {"under the show table",
         LayingAway,
         {Hint,
          Key(Show, 'S'),
          {Show, {' '}},
          Key(Lay, 'L'),
          Key(CardPoint(2), '2'),
          Key(CardPoint(2), '2')}},
        {"NEW GAME from the hinted lay-away",
         LayingAway,
         {Hint, Key(Menu, 'M'), Key(MenuRowPoint(XPlayB, YPlayB + 17, 0), 'N')}},
        {"hinted, then played",
         Playing,
         {Hint, Key(PlayCard, 'P'), Key(CardPoint(2), '2'), Key(PlayCard, 'P')}},
        {"another card played",
         Playing,
         {Key(PlayCard, 'P'), Hint, Key(CardPoint(4), '4'), Key(PlayCard, 'P')}},
        {"GO with the hint shown", Playing, {Hint, Key(Go, 'G')}},
        {"the last card framed",
         Playing,
         {Key(Rearrange, 'R'), Key(CardPoint(2), '2'), Key(CardPoint(4), '4'), Key(Rearrange, 'R'),
          Hint, Key(PlayCard, 'P'), Key(CardPoint(1), '1'), Key(PlayCard, 'P')}},
    };
    for (const KeyCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const Outcome Plain = Play(c.Of, c.Acts, false);
        const Outcome Hinted = Play(c.Of, c.Acts, true);
        ASSERT_FALSE(Framed.empty());
        for (const std::vector<int> &Posns : Framed) {
            EXPECT_FALSE(Posns.empty()) << "no frame on the fan";
        }
        EXPECT_EQ(Hinted.State, Plain.State);
        EXPECT_TRUE(Hinted.Picture == Plain.Picture) << "the hint left pixels behind";
        EXPECT_EQ(Hinted.Tones, Plain.Tones);
    }
}

// During the lay-away the adviser's first two; during the play the card the house's rule plays
// in the player's seat (after a four and a seven, the four makes fifteen); none once a card is
// laid away.
TEST_F(Keys, TheHintFramesTheAdvisedCards) {
    Play(LayingAway,
         {Hint, Key(ButtonPoint(GoButton), 'G'), Hint, Key(ButtonPoint(LayAwayButton), 'L'),
          Key(CardPoint(1), '1'), Key(CardPoint(1), '1')},
         true);
    std::vector<int> Advised;
    {
        const std::vector<LayAwayValue> Ranked = AdviseLayAway(SixCards.data() - 1, true);
        for (int k = 1; k <= 6; k++) {
            if (SixCards[k - 1] == Ranked[0].Discard[1] ||
                SixCards[k - 1] == Ranked[0].Discard[2]) {
                Advised.push_back(k);
            }
        }
    }
    ASSERT_EQ(Advised.size(), 2u);
    EXPECT_EQ(Framed, (std::vector<std::vector<int>>{Advised, Advised}));
    Play(LayingAway,
         {Key(ButtonPoint(LayAwayButton), 'L'), Key(CardPoint(1), '1'), Hint,
          Key(CardPoint(1), '1')},
         true);
    EXPECT_EQ(Framed, (std::vector<std::vector<int>>{{}})) << "after a card laid away";
    Play(Playing, {Hint, Key(ButtonPoint(GoButton), 'G')}, true);
    EXPECT_EQ(Framed, (std::vector<std::vector<int>>{{2}}));
}

} // namespace
