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
#include "tests/support/cardnames.h"
#include "tests/support/screen.h"

#include <algorithm>
#include <functional>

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

bool Lays(const LayAwayValue &Value, int Card) {
    return Value.Discard[1] == Card || Value.Discard[2] == Card;
}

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
            Input.Keys({Dropped[0]}, "a first key, which brings the digits of the fan");
            Input.Keys({Dropped.begin() + 1, Dropped.end()}, "keys that mean nothing here",
                       [Before] {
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

    // A fresh table laid by Table, and a script that types Keys one at a time.
    Script Fresh(const std::function<void()> &Table, const std::vector<int> &Keys) {
        TearDown();
        SetUp();
        Table();
        Script Input;
        for (int Code : Keys) {
            Input.Keys({Code}, "a key");
        }
        return Input;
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
          {Row(3), {Extended, Up, Extended, Up, Extended, Up, Extended, Up, Enter}},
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

// Keys of nothing at the table (after a first key, which brings the digits of the fan): each is
// taken and dropped, and the turn goes on as without them.
TEST_F(Keys, KeysThatMeanNothingWhereTheyAreTypedAreDropped) {
    const std::vector<Act> LayAway = {Key(ButtonPoint(LayAwayButton), 'L'), Key(CardPoint(1), '1'),
                                      Key(CardPoint(1), '1')};
    const std::vector<int> Junk = {'x', 'Q',      '9', '0',      Enter, Esc,
                                   ' ', Extended, F1,  Extended, Up,    '7'};
    const Outcome Plain = Play(LayingAway, LayAway, false);
    EXPECT_TRUE(Play(LayingAway, LayAway, true, Junk) == Plain);
    const std::vector<Act> PlayOne = {Key(ButtonPoint(PlayCardButton), 'P'), Key(CardPoint(1), '1'),
                                      Key(ButtonPoint(PlayCardButton), 'P')};
    const Outcome Played = Play(Playing, PlayOne, true);
    EXPECT_TRUE(Play(Playing, PlayOne, true, {'Z', '8', 'z', '#'}) == Played);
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

// During the lay-away the adviser's first two, and after a card laid away the best second card
// given the first; during the play a card that may be played now.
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
    Play(Playing, {Hint, Key(ButtonPoint(GoButton), 'G')}, true);
    EXPECT_EQ(Framed, (std::vector<std::vector<int>>{{2}}));
}

// The text of the message row as a person reads it (a player's message or an aside, both white).
std::string MessageShown() {
    return support::TextShown(XMsgB + 1, YMsgB + 4, XMsgB + BoxWidth - 1, 15);
}

// The digits shown above the fan, place by place ("123456"), and the place shown pressed.
std::string DigitsShown() {
    std::string Digits;
    for (int k = 1; k <= 6; k++) {
        const int x = XPlayerB + (k - 1) * CardDispl;
        Digits += support::TextShown(x, YPlayerB - 11, x + CardDispl - 1, 1);
    }
    return Digits;
}
int PlacePressed() {
    for (int k = 1; k <= 6; k++) {
        if (getpixel(XPlayerB + (k - 1) * CardDispl + 3, YPlayerB - 12) == 14) {
            return k;
        }
    }
    return 0;
}

// The play with the house holding HouseHolds cards after the series, and its go said or not.
void LayPlay(const std::string &Hand, const std::string &Series, int HouseHolds,
             int HouseSaidGo = 0) {
    NumPlayerCards = TNumPlayerCards = Put(TPlayerCards, Hand);
    std::copy(TPlayerCards, TPlayerCards + 7, PlayerCards);
    ShowCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards);
    InitCardPosn();
    TNumHouseCards = HouseHolds;
    for (int i = 1; i <= HouseHolds; i++) {
        THouseCards[i] = Cd("QC"); // not among the player's cards in these tables
    }
    SetSeries(Series);
    HouseGo = HouseSaidGo;
}

// The turn run under the script; the script's end leaves it.
void RunTurn(Turn Of, Script &Input) {
    Input.Install();
    try {
        Of == LayingAway ? DoLayAwayP() : DoPPlayCard();
    } catch (const ScriptEnded &) {
    }
}

struct Refusal {
    const char *Name;
    std::function<void()> Table;
    Turn Of;
    std::vector<int> Before; // keys taken first
    int Refused;             // the key refused
    Point Click;             // the same choice by a click
    const char *Why;
};

// A key the wait does not take says why on the message row, until the table is used again; the
// same choice by a click changes nothing, as the mouse game always had it.
TEST_F(Keys, ARefusedKeySaysWhyWhereAClickWaitsSilently) {
    const auto Six = [] { Lay(LayingAway); };
    const auto Four = [] { Lay(Playing); }; // 5D 4H TS 6C after 4S 7H
    const Point Lay = ButtonPoint(LayAwayButton), PlayCard = ButtonPoint(PlayCardButton),
                Rearrange = ButtonPoint(RearrangeButton), Go = ButtonPoint(GoButton);
    const Refusal Cases[] = {
        {"a card before LAY AWAY CARDS", Six, LayingAway, {}, '3', CardPoint(3), "PRESS L FIRST"},
        {"PLAY A CARD in the lay-away", Six, LayingAway, {}, 'P', PlayCard, "PRESS L FIRST"},
        {"LAY AWAY CARDS again", Six, LayingAway, {'L'}, 'L', Lay, "PICK A CARD 1-6"},
        {"GO after a card laid away", Six, LayingAway, {'L', '1'}, 'G', Go, "PICK A CARD 1-5"},
        {"a place the fan has closed",
         Six,
         LayingAway,
         {'L', '1'},
         '6',
         {XPlayerB + 185, YPlayerB + 60},
         "NO CARD AT 6"},
        {"GO while rearranging", Six, LayingAway, {'R', '2'}, 'G', Go, "1-6 OR R TO END"},
        {"a card before PLAY A CARD", Four, Playing, {}, '2', CardPoint(2), "PRESS P FIRST"},
        {"LAY AWAY CARDS in the play", Four, Playing, {}, 'L', Lay, "PRESS P FIRST"},
        {"PLAY A CARD before a card", Four, Playing, {'P'}, 'P', PlayCard, "PICK A CARD 1-4"},
        {"a second card in the turn",
         Four,
         Playing,
         {'P', '1'},
         '1',
         CardPoint(1),
         "PRESS P TO END"},
        {"GO after a card", Four, Playing, {'P', '1'}, 'G', Go, "PRESS P TO END"},
        {"a card that passes 31",
         [] { LayPlay("5D 4H TS 6C", "KS QH 7D", 2); },
         Playing,
         {'P'},
         '3',
         CardPoint(3),
         "THAT MAKES 37"},
        {"PLAY A CARD when no card fits",
         [] { LayPlay("5D 4H TS 6C", "KS QH 8D", 2); },
         Playing,
         {'P'},
         'P',
         PlayCard,
         "NONE FITS: GO"},
        {"GO after HOUSE GO",
         [] { LayPlay("5D 4H TS 6C", "KS QH", 2, 1); },
         Playing,
         {},
         'G',
         Go,
         "HOUSE SAID GO"},
        {"GO with the house out of cards",
         [] { LayPlay("5D 4H", "KS QH", 0); },
         Playing,
         {'P'},
         'G',
         Go,
         "HOUSE HAS NONE"},
        {"REARRANGE CARDS with one card left",
         [] { LayPlay("5D", "KS", 2); },
         Playing,
         {},
         'R',
         Rearrange,
         "ONE CARD LEFT"},
    };
    for (const Refusal &c : Cases) {
        SCOPED_TRACE(c.Name);
        for (const bool ByKey : {true, false}) {
            std::vector<int> Keys = c.Before;
            Keys.insert(Keys.begin(), 'x'); // a first key, which brings the digits
            Script Input = Fresh(c.Table, Keys);
            auto Before = std::make_shared<Outcome>();
            const auto Snapshot = [Before] { *Before = {GameState(), Screen(), {}}; };
            std::string Message;
            Input.Expect("the wait before", [&Message] { Message = MessageShown(); });
            if (ByKey) {
                Input.Keys({c.Refused}, "the refused key", Snapshot);
                Input.Expect("why", [&c, Before] {
                    EXPECT_EQ(MessageShown(), c.Why);
                    EXPECT_EQ(ColourAt(XMsgB + 2, YMsgB + 2), 5) << "the aside's magenta";
                    EXPECT_EQ(GameState(), Before->State);
                });
                Input.Keys({'x'}, "the table used again");
                Input.Expect("the message back", [&Message, Before] {
                    EXPECT_EQ(MessageShown(), Message);
                    EXPECT_EQ(GameState(), Before->State);
                    EXPECT_TRUE(Screen() == Before->Picture) << "a pixel of the aside is left";
                });
            } else {
                Input.Add(c.Click, "the refused click", [Before] {
                    *Before = {GameState(),
                               ScreenExcept(XPlayerB, YPlayerB - 13, XPlayerB + 6 * CardDispl,
                                            YPlayerB - 2),
                               {}};
                });
                Input.Expect("nothing changed but the digits gone", [Before] {
                    EXPECT_EQ(GameState(), Before->State);
                    EXPECT_EQ(DigitsShown(), "");
                    EXPECT_TRUE(ScreenExcept(XPlayerB, YPlayerB - 13, XPlayerB + 6 * CardDispl,
                                             YPlayerB - 2) == Before->Picture)
                        << "the screen changed";
                });
            }
            RunTurn(c.Of, Input);
            EXPECT_TRUE(Input.Finished()) << "the turn ended before its last act";
        }
    }
}

// While the keyboard is in use at the table, a digit above each card names its key; the digits
// follow the fan as it closes up, a first pick of REARRANGE CARDS shows pressed, a click takes
// them away, and a turn ends as the same turn played by clicks, to the pixel.
TEST_F(Keys, DigitsNameTheKeyOfEachCardWhileTheKeyboardIsUsed) {
    Lay(LayingAway);
    Script Input;
    std::vector<std::string> Seen;
    std::vector<int> Pressed;
    const auto Look = [&] {
        Seen.push_back(DigitsShown());
        Pressed.push_back(PlacePressed());
    };
    Input.Expect("before any key", Look);
    Input.Add(ButtonPoint(LayAwayButton), "LAY AWAY CARDS clicked");
    Input.Expect("after a click", Look);
    Input.Keys({'R'}, "REARRANGE CARDS");
    Input.Expect("rearranging", Look);
    Input.Keys({'2'}, "a first pick");
    Input.Expect("picked", Look);
    Input.Keys({'5'}, "the second");
    Input.Expect("swapped", Look);
    Input.Keys({'R'}, "rearranging ended");
    Input.Keys({'1'}, "a card laid away");
    Input.Expect("the fan closed up", Look);
    Input.Add(CardPoint(2), "a card clicked");
    RunTurn(LayingAway, Input);
    EXPECT_TRUE(Input.Finished());
    EXPECT_EQ(Seen, (std::vector<std::string>{"", "", "123456", "123456", "123456", "12345"}));
    EXPECT_EQ(Pressed, (std::vector<int>{0, 0, 0, 2, 0, 0}));
}

// The picks of the keys and of the clicks of a turn in which the keyboard is used all along: the
// digits and the pressed pick are gone at its end.
TEST_F(Keys, TheDigitsLeaveNoPixelBehind) {
    const Point Lay = ButtonPoint(LayAwayButton), Rearrange = ButtonPoint(RearrangeButton),
                PlayCard = ButtonPoint(PlayCardButton);
    const KeyCase Cases[] = {
        {"rearranged and laid away",
         LayingAway,
         {Key(Rearrange, 'R'), Key(CardPoint(3), '3'), Key(CardPoint(6), '6'),
          Key(CardPoint(1), '1'), Key(Rearrange, 'R'), Key(Lay, 'L'), Key(CardPoint(6), '6'),
          Key(CardPoint(5), '5')}},
        {"a pick dropped",
         LayingAway,
         {Key(Rearrange, 'R'), Key(CardPoint(4), '4'), Key(Rearrange, 'R'), Key(Lay, 'L'),
          Key(CardPoint(1), '1'), Key(CardPoint(1), '1')}},
        {"played to the last card",
         Playing,
         {Key(PlayCard, 'P'), Key(CardPoint(4), '4'), Key(PlayCard, 'P')}},
    };
    for (const KeyCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const Outcome Clicked = Play(c.Of, c.Acts, false);
        const Outcome Typed = Play(c.Of, c.Acts, true);
        EXPECT_TRUE(Typed.Picture == Clicked.Picture) << "the digits left pixels behind";
        EXPECT_EQ(Typed.State, Clicked.State);
    }
}

// The hint's frame: two lines inside the visible part of the card, the card's own pixels within.
std::string FrameProblem(int Posn) {
    const Rectangle R = CardPosn(Posn);
    const int Bottom = R.YB + CardHt - 1;
    for (int Inset = 0; Inset < 3; Inset++) {
        const bool Line = Inset < 2;
        const int Left = R.XB + Inset, Right = R.XE - Inset, Top = R.YB + Inset,
                  Low = Bottom - Inset;
        for (int x = Left; x <= Right; x++) {
            for (int y : {Top, Low}) {
                if ((getpixel(x, y) == HintColor) != Line) {
                    return "line " + std::to_string(Inset) + " at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")";
                }
            }
        }
        for (int y = Top; y <= Low; y++) {
            for (int x : {Left, Right}) {
                if ((getpixel(x, y) == HintColor) != Line) {
                    return "line " + std::to_string(Inset) + " at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")";
                }
            }
        }
    }
    return "";
}

// The frames follow the cards: both lines of each frame on the card, the card swapped away by
// REARRANGE CARDS framed in its new place, and each frame gone, to the pixel, before the next
// wait once a card has left the fan.
TEST_F(Keys, TheHintFrameIsTwoLinesThatFollowTheCardAndGoWhenACardLeaves) {
    std::vector<int> Advised;
    const std::vector<LayAwayValue> Ranked = AdviseLayAway(SixCards.data() - 1, true);
    for (int k = 1; k <= 6; k++) {
        if (Lays(Ranked[0], SixCards[k - 1])) {
            Advised.push_back(k);
        }
    }
    ASSERT_EQ(Advised.size(), 2u);
    int Other = 1;
    while (Other == Advised[0] || Other == Advised[1]) {
        Other++;
    }
    Lay(LayingAway);
    Script Input;
    Input.Keys({'H'}, "the hint");
    Input.Expect("two frames", [&] {
        EXPECT_EQ(FramedPosns(), Advised);
        for (int k : Advised) {
            EXPECT_EQ(FrameProblem(k), "") << "the frame of place " << k;
        }
    });
    Input.Keys({'R'}, "REARRANGE CARDS");
    Input.Keys({'0' + Advised[0]}, "a framed card");
    Input.Keys({'0' + Other}, "swapped with another");
    Input.Expect("the frame moved with it", [&] {
        std::vector<int> Now = {Other, Advised[1]};
        std::sort(Now.begin(), Now.end());
        EXPECT_EQ(FramedPosns(), Now);
        for (int k : Now) {
            EXPECT_EQ(FrameProblem(k), "") << "the frame of place " << k;
        }
    });
    RunTurn(LayingAway, Input);
    EXPECT_TRUE(Input.Finished());

    // Laid away or played: the next wait as without the hint. The framed cards are first brought
    // to the first places, so that the card that leaves (the last) lies to their right, and the
    // fan drawn again from its place would not cover a frame left behind.
    struct Leaving {
        const char *Name;
        Turn Of;
        std::function<void()> Table;
        std::vector<int> Before; // the keys before the hint
    };
    const Leaving Cases[] = {
        {"a card laid away", LayingAway, [] { Lay(LayingAway); }, {'L'}},
        {"a card played", Playing, [] { Lay(Playing); }, {'P'}},
        {"a card played after HOUSE GO",
         Playing,
         [] { LayPlay("5D 4H TS 6C", "KS QH", 2, 1); },
         {'P'}},
    };
    for (const Leaving &c : Cases) {
        SCOPED_TRACE(c.Name);
        std::vector<unsigned char> Pictures[2];
        std::vector<int> After; // the keys after the hint, as the hinted run found them
        for (const bool Hinted : {true, false}) {
            Script Steps = Fresh(c.Table, c.Before);
            const auto NextWait = [&Steps, &Pictures, Hinted] {
                Steps.Expect("the next wait", [&Pictures, Hinted] {
                    EXPECT_TRUE(FramedPosns().empty());
                    Pictures[Hinted] = Screen();
                });
            };
            if (Hinted) {
                Steps.Keys({'H'}, "the hint");
                Steps.Expect("the frames read", [&Steps, &After, &NextWait, &c] {
                    std::vector<int> Framed = FramedPosns();
                    ASSERT_FALSE(Framed.empty());
                    for (int i = 0; i < static_cast<int>(Framed.size()); i++) {
                        if (Framed[i] != i + 1) {
                            After.insert(After.end(), {'R', '0' + Framed[i], '1' + i, 'R'});
                        }
                    }
                    After.push_back(c.Of == LayingAway ? '6' : '4');
                    for (int Code : After) {
                        Steps.Keys({Code}, "a key");
                    }
                    NextWait();
                });
            } else {
                for (int Code : After) {
                    Steps.Keys({Code}, "a key");
                }
                NextWait();
            }
            RunTurn(c.Of, Steps);
            EXPECT_TRUE(Steps.Finished());
        }
        EXPECT_TRUE(Pictures[0] == Pictures[1]) << "the hint left pixels behind";
    }
}

// After one card laid away, H is the lay-away's hint for the five left (not the play's, which
// takes four): the best second card, with its figures.
TEST_F(Keys, WithFiveCardsTheHintIsTheLayAwaysSecondCard) {
    Lay(LayingAway);
    Script Input;
    Input.Keys({'L', '1', 'H'}, "a card laid away, then the hint");
    Input.Expect("the second card framed", [] {
        int Six[7] = {0, CribCards[3]};
        std::copy(PlayerCards + 1, PlayerCards + 6, Six + 2);
        std::vector<LayAwayValue> Ranked = AdviseLayAway(Six, true);
        std::erase_if(Ranked, [&Six](const LayAwayValue &v) { return !Lays(v, Six[1]); });
        const int Second =
            Ranked[0].Discard[1] == Six[1] ? Ranked[0].Discard[2] : Ranked[0].Discard[1];
        const std::vector<int> Framed = FramedPosns();
        ASSERT_EQ(Framed.size(), 1u);
        EXPECT_EQ(PlayerCards[Framed[0]], Second);
        EXPECT_EQ(MessageShown(), TwoDecimals(NetPoints(Ranked[0], true), NumCribs) + " NEXT " +
                                      TwoDecimals(NetPoints(Ranked[1], true), NumCribs));
    });
    RunTurn(LayingAway, Input);
    EXPECT_TRUE(Input.Finished());
}

struct PlayHintCase {
    const char *Name;
    std::function<void()> Table;
    std::vector<int> Keys; // before H
    const char *Says;      // with no card framed; "" when a card is
};

// In the play H frames only a card that may be played now; when none may, the message row says
// the move: GO, or PLAY A CARD to end the turn.
TEST_F(Keys, ThePlayHintFramesOnlyACardThatMayBePlayedElseSaysTheMove) {
    const PlayHintCase Cases[] = {
        {"a card to play", [] { Lay(Playing); }, {}, ""},
        {"no card fits", [] { LayPlay("5D 4H TS 6C", "KS QH 8D", 2); }, {}, "GO"},
        {"no card fits after PLAY A CARD",
         [] { LayPlay("5D 4H TS 6C", "KS QH 8D", 2); },
         {'P'},
         "GO"},
        {"a card played", [] { Lay(Playing); }, {'P', '1'}, "PLAY A CARD"},
        {"after HOUSE GO, one card played",
         [] { LayPlay("5D 4H TS 6C", "KS QH", 2, 1); },
         {'P', '2'},
         ""},
        {"after HOUSE GO, none fits",
         [] { LayPlay("5D 4H TS 6C", "KS QH 8D", 2, 1); },
         {},
         "PLAY A CARD"},
        {"the house out of cards", [] { LayPlay("5D 4H TS", "KS QH", 0); }, {'P', '3'}, ""},
        {"the house out, the last card played",
         [] { LayPlay("5D", "KS QH", 0); },
         {'P', '1'},
         "PLAY A CARD"},
    };
    for (const PlayHintCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        Script Input = Fresh(c.Table, c.Keys);
        Input.Keys({'H'}, "the hint");
        Input.Expect("what it shows", [&c] {
            const std::vector<int> Framed = FramedPosns();
            if (*c.Says == '\0') {
                ASSERT_EQ(Framed.size(), 1u);
                EXPECT_TRUE(MayPlayCard(Framed[0])) << Name(TPlayerCards[Framed[0]]);
                EXPECT_EQ(MessageShown(), "PLAY A CARD") << "the turn's own message";
            } else {
                EXPECT_TRUE(Framed.empty());
                EXPECT_EQ(MessageShown(), c.Says);
                EXPECT_EQ(ColourAt(XMsgB + 2, YMsgB + 2), 5) << "the aside's magenta";
            }
        });
        RunTurn(Playing, Input);
        EXPECT_TRUE(Input.Finished());
    }
}

// The card framed in the play, by its code: the same whatever the order of the fan.
TEST_F(Keys, ThePlayHintIsTheSameWhateverTheOrderOfTheFan) {
    const char *const Fans[][3] = {
        {"5H 5S 9C 2D", "2D 5S 5H 9C", "9C 5H 2D 5S"},
        {"7D 7C 8H 8S", "8S 7C 8H 7D", "7C 8S 7D 8H"},
        {"TD JD TH 4C", "4C TH JD TD", "TH TD 4C JD"},
    };
    for (const auto &Orders : Fans) {
        std::vector<int> Hinted;
        for (const char *Fan : Orders) {
            SCOPED_TRACE(Fan);
            Script Input = Fresh([Fan] { LayPlay(Fan, "6S", 3); }, {'H'});
            Input.Expect("the card framed", [&Hinted] {
                const std::vector<int> Framed = FramedPosns();
                ASSERT_EQ(Framed.size(), 1u);
                Hinted.push_back(TPlayerCards[Framed[0]]);
            });
            RunTurn(Playing, Input);
        }
        ASSERT_EQ(Hinted.size(), 3u);
        EXPECT_EQ(Hinted[1], Hinted[0]) << Orders[1];
        EXPECT_EQ(Hinted[2], Hinted[0]) << Orders[2];
    }
}

} // namespace
