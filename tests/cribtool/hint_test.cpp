// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The hint at the table against `cribtool advise` run as a user runs it: H during the lay-away
// frames the two cards of advise's first row and writes the nets of its first and second rows;
// after one card laid away, the second card and the figures of the first two rows that lay that
// card; after the show, the first row's net less the net of the player's own lay-away.
#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/show.h"
#include "display/pictures.h"
#include "house/inseat.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/hint.h"
#include "player/layaway.h"
#include "player/playerplay.h"
#include "player/rearrange.h"
#include "player/turn.h"
#include "tests/support/cardnames.h"
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/screen.h"
#include "tests/support/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct AdviceRow {
    std::string Discard, Net;
};

// The rows of `cribtool advise --tsv`, best first.
std::vector<AdviceRow> Advised(const std::string &Dealer, const std::string &Six) {
    FILE *Pipe = popen(
        ("'" + std::string(CRIBTOOL) + "' advise --tsv --dealer " + Dealer + " " + Six).c_str(),
        "r");
    if (Pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << CRIBTOOL;
        return {};
    }
    std::string Out;
    char Buffer[4096];
    for (size_t n; (n = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) {
        Out.append(Buffer, n);
    }
    EXPECT_EQ(pclose(Pipe), 0) << Out;
    std::vector<AdviceRow> Rows;
    std::istringstream Lines(Out);
    std::string Line;
    std::getline(Lines, Line); // the header
    while (std::getline(Lines, Line)) {
        std::vector<std::string> Fields;
        std::istringstream In(Line);
        for (std::string Field; std::getline(In, Field, '\t');) {
            Fields.push_back(Field);
        }
        if (Fields.size() == 6) {
            Rows.push_back({Fields[0], Fields[4]});
        }
    }
    EXPECT_EQ(Rows.size(), 15u) << Out;
    return Rows;
}

bool Lays(const AdviceRow &Row, const std::string &Card) {
    return Row.Discard.substr(0, 2) == Card || Row.Discard.substr(3, 2) == Card;
}

long long Hundredths(const std::string &Figure) {
    const bool Minus = Figure[0] == '-';
    const std::string Size = Figure.substr(Minus);
    const size_t Point = Size.find('.');
    const long long Value =
        std::stoll(Size.substr(0, Point)) * 100 + std::stoll(Size.substr(Point + 1));
    return Minus ? -Value : Value;
}

std::string MessageShown() {
    return support::TextShown(XMsgB + 1, YMsgB + 4, XMsgB + BoxWidth - 1, 15);
}

struct LeftTheWait {};

// The cards of the fan (Hand, Num) that show the hint's frame, in the fan's order.
std::string FramedIn(const int *Hand, int Num) {
    std::string Framed;
    for (int k = 1; k <= Num; k++) {
        const Rectangle R = CardPosn(k);
        if (getpixel(R.XB, R.YB + 60) == HintColor) {
            Framed += (Framed.empty() ? "" : " ") + Name(Hand[k]);
        }
    }
    return Framed;
}

// The keys typed at the first wait of the player's Turn, one a sample; once all are taken, Look
// at the next wait, which the turn then leaves.
void TypeAtTheWait(void (*Turn)(), const std::vector<int> &Keys,
                   const std::function<void()> &Look) {
    int Reads = 0, AfterKeys = 0;
    headless::SetPollCallback([&] {
        if (!headless::AtMouseRead()) {
            return;
        }
        if (++Reads == 1) {
            for (int Key : Keys) {
                headless::QueueKey(headless::NowMs(), Key);
            }
        } else if (kbhit() == 0 && ++AfterKeys == 2) {
            Look();
            throw LeftTheWait{};
        }
    });
    try {
        Turn();
        ADD_FAILURE() << "the turn ended before its keys";
    } catch (const LeftTheWait &) {
    }
    headless::SetPollCallback(nullptr);
    EndTurn();
}

// A table laid for Six cards to lay away, with Dealer dealing.
void LayAwayTable(const std::string &Dealer, const std::string &Six) {
    NumPlayerCards = Put(PlayerCards, Six);
    ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
    InitCardPosn();
    NumCribCards = Put(CribCards, "KD KH"); // the house's two, not among the six
    PlayerDeals = Dealer == "player";
    HouseDeals = Dealer == "house";
}

// What H shows during the lay-away, after the card at place First is laid away (none when 0):
// the cards framed, in the fan's order, and the message row.
struct Shown {
    std::string Framed, Message;
};
Shown HintAt(const std::string &Dealer, const std::string &Six, int First) {
    LayAwayTable(Dealer, Six);
    std::vector<int> Keys = {'H'};
    if (First != 0) {
        Keys.insert(Keys.begin(), {'L', '0' + First});
    }
    Shown Seen;
    TypeAtTheWait(DoLayAwayP, Keys, [&Seen] {
        Seen.Framed = FramedIn(PlayerCards, NumPlayerCards);
        Seen.Message = MessageShown();
    });
    return Seen;
}

class Hint : public testing::Test {
  protected:
    void SetUp() override {
        headless::Reset();
        Folder = std::make_unique<support::RunFolder>();
        InitializeDriver();
        InitGlobalVbles();
        support::LayTable("CRDDKCRI.dat");
    }
    void TearDown() override {
        headless::SetPollCallback(nullptr);
        support::ReleaseProgramResources();
        closegraph();
        Folder.reset();
    }
    std::unique_ptr<support::RunFolder> Folder;
};

const char *const Deals[] = {"5D 5H JC TS 2D 9C", "2D 4H 6S 8C TD QH", "AD 2D 7H 7S QC KC",
                             "3C 5C 4C QH QS TC", "8H 9S 5C 7S 6S JD", "AS 3S 5S 7S 9S JS",
                             "4D 4H 4S 6C 6D 2H", "QC JC TC 9H 3D AH"};

TEST_F(Hint, FramesTheFirstRowOfCribtoolAdviseAndWritesTheNetsOfTheFirstTwo) {
    for (const char *Six : Deals) {
        for (const std::string Dealer : {"player", "house"}) {
            SCOPED_TRACE(std::string(Six) + ", " + Dealer + " deals");
            const std::vector<AdviceRow> Rows = Advised(Dealer, Six);
            ASSERT_EQ(Rows.size(), 15u);
            const Shown Seen = HintAt(Dealer, Six, 0);
            EXPECT_EQ(Seen.Framed, Rows[0].Discard);
            EXPECT_EQ(Seen.Message, Rows[0].Net + " NEXT " + Rows[1].Net);
            std::printf("%s, %s deals: %s framed, \"%s\"\n", Six, Dealer.c_str(),
                        Seen.Framed.c_str(), Seen.Message.c_str());
        }
    }
}

// After the card at place First is laid away: advise asked with that card first and then the
// five left in the fan, its rows that lay that card.
TEST_F(Hint, AfterOneCardFramesTheBestSecondWithTheFiguresOfTheRowsThatLayTheFirst) {
    for (const char *Six : Deals) {
        for (const std::string Dealer : {"player", "house"}) {
            for (int First : {1, 4, 6}) {
                SCOPED_TRACE(std::string(Six) + ", " + Dealer + " deals, card " +
                             std::to_string(First) + " laid away");
                std::vector<std::string> Cards;
                std::istringstream In(Six);
                for (std::string Card; In >> Card;) {
                    Cards.push_back(Card);
                }
                std::string Asked = Cards[First - 1];
                for (int k = 1; k <= 6; k++) {
                    Asked += k == First ? "" : " " + Cards[k - 1];
                }
                std::vector<AdviceRow> Rows;
                for (const AdviceRow &Row : Advised(Dealer, Asked)) {
                    if (Lays(Row, Cards[First - 1])) {
                        Rows.push_back(Row);
                    }
                }
                ASSERT_EQ(Rows.size(), 5u);
                const Shown Seen = HintAt(Dealer, Six, First);
                const std::string Best = Rows[0].Discard;
                EXPECT_EQ(Seen.Framed, Best.substr(0, 2) == Cards[First - 1] ? Best.substr(3)
                                                                             : Best.substr(0, 2));
                EXPECT_EQ(Seen.Message, Rows[0].Net + " NEXT " + Rows[1].Net);
                std::printf("%s, %s deals, %s laid away: %s framed, \"%s\"\n", Six, Dealer.c_str(),
                            Cards[First - 1].c_str(), Seen.Framed.c_str(), Seen.Message.c_str());
            }
        }
    }
}

// The whole lay-away by keys (the cards at places First and then Second), the hand's counts,
// and H in the seconds after the show.
TEST_F(Hint, AfterTheShowSaysWhatTheLayAwayGaveUpAgainstTheBest) {
    struct Case {
        const char *Six;
        int First, Second;
    };
    const Case Cases[] = {{"5D 5H JC TS 2D 9C", 5, 5},
                          {"5D 5H JC TS 2D 9C", 1, 1},
                          {"AS 3S 5S 7S 9S JS", 2, 3},
                          {"4D 4H 4S 6C 6D 2H", 4, 5},
                          {"QC JC TC 9H 3D AH", 1, 2}};
    for (const Case &c : Cases) {
        for (const std::string Dealer : {"player", "house"}) {
            SCOPED_TRACE(std::string(c.Six) + ", " + Dealer + " deals");
            TearDown();
            SetUp();
            LayAwayTable(Dealer, c.Six);
            const std::vector<int> Six = Cds(c.Six);
            std::string Laid = Name(Six[c.First]);
            Laid += " " + Name(Six[c.Second + (c.Second >= c.First)]);
            int Reads = 0;
            headless::SetPollCallback([&] {
                if (headless::AtMouseRead() && ++Reads == 1) {
                    for (int Key : {int{'L'}, '0' + c.First, '0' + c.Second}) {
                        headless::QueueKey(headless::NowMs(), Key);
                    }
                }
            });
            DoLayAwayP();
            ASSERT_EQ(NumPlayerCards, 4);
            ASSERT_EQ(Names(CribCards, 4).substr(6), Laid);
            NumHouseCards = Put(HouseCards, "KS KC QD QH");
            StarterCard = Cd("8D");
            std::string Message;
            Reads = 0;
            headless::SetPollCallback([&] {
                if (!headless::AtMouseRead()) {
                    return;
                }
                if (++Reads == 1) {
                    headless::QueueKey(headless::NowMs(), 'H');
                } else if (Reads == 3) {
                    Message = MessageShown();
                }
            });
            DisplayScore();
            headless::SetPollCallback(nullptr);
            const std::vector<AdviceRow> Rows = Advised(Dealer, c.Six);
            ASSERT_EQ(Rows.size(), 15u);
            const auto Mine = std::find_if(Rows.begin(), Rows.end(), [&Laid](const AdviceRow &Row) {
                return Lays(Row, Laid.substr(0, 2)) && Lays(Row, Laid.substr(3, 2));
            });
            ASSERT_NE(Mine, Rows.end());
            const long long GaveUp = Hundredths(Rows[0].Net) - Hundredths(Mine->Net);
            char Figure[32];
            std::snprintf(Figure, sizeof Figure, "GAVE UP %lld.%02lld", GaveUp / 100, GaveUp % 100);
            EXPECT_EQ(Message, Figure);
            std::printf("%s, %s deals, %s laid away: \"%s\" after the show\n", c.Six,
                        Dealer.c_str(), Laid.c_str(), Message.c_str());
        }
    }
}

// `cribtool play --level expert` asked as a player asks it, for the cards Hand (in the order of
// their codes, as the hint asks): the card of its first line, or "" when none fits.
std::string ExpertPlays(const std::string &Hand, const std::string &Series,
                        const std::string &Starter, const std::string &Seen) {
    std::vector<int> Cards = Cds(Hand);
    std::sort(Cards.begin() + 1, Cards.end());
    const std::string Command = std::string(CRIBTOOL) + " play --level expert --series \"" +
                                Series + "\" --seen \"" + Seen + "\" --starter " + Starter + " " +
                                Names(Cards.data(), static_cast<int>(Cards.size()) - 1);
    FILE *Pipe = popen(Command.c_str(), "r");
    if (Pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << CRIBTOOL;
        return "";
    }
    std::string Out;
    char Buffer[4096];
    for (size_t n; (n = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) {
        Out.append(Buffer, n);
    }
    EXPECT_EQ(pclose(Pipe), 0) << Command << "\n" << Out;
    std::istringstream First(Out);
    std::string Posn, Card;
    First >> Posn >> Card;
    return Card;
}

// A position of the play at the player's turn: the player's unplayed cards in the fan's order,
// the series, the cards laid earlier in the hand (in both, the player's marked by a * after
// them), the starter; two holdings of the house, which the player cannot see, and crib cards
// of the house's for the second.
struct Position {
    const char *Name;
    const char *Fan, *Series, *Earlier, *Starter;
    const char *HouseHolds, *OrHolds, *OrCrib;
};

// Cards as "5H TC", without the marks; those marked (or not) added to Marked (or Unmarked).
std::string Plain(const std::string &Cards, std::string &Marked, std::string &Unmarked) {
    std::string Text;
    std::istringstream In(Cards);
    for (std::string Card; In >> Card;) {
        (Card.back() == '*' ? Marked : Unmarked) += " " + Card.substr(0, 2);
        Text += (Text.empty() ? "" : " ") + Card.substr(0, 2);
    }
    return Text;
}

// The card H frames in the player's turn of Position, with the house holding Hidden and its
// two crib cards Crib.
std::string HintedInPlay(const Position &P, const std::string &Hidden, const std::string &Crib) {
    std::string PlayerLaid, HouseLaid;
    const std::string Series = Plain(P.Series, PlayerLaid, HouseLaid);
    Plain(P.Earlier, PlayerLaid, HouseLaid);
    TNumPlayerCards = Put(TPlayerCards, P.Fan);
    NumPlayerCards = Put(PlayerCards, P.Fan + PlayerLaid);
    TNumHouseCards = Put(THouseCards, Hidden);
    NumHouseCards = Put(HouseCards, Hidden + HouseLaid);
    NumCribCards = Put(CribCards, Crib);
    SetSeries(Series);
    StarterCard = Cd(P.Starter);
    PTotScore = HTotScore = HouseGo = PlayerGo = 0;
    ShowCards(XPlayerB, YPlayerB, TPlayerCards, TNumPlayerCards);
    InitCardPosn();
    TAdjustCardPosns();
    std::string Framed;
    TypeAtTheWait(DoPPlayCard, {'H'},
                  [&Framed] { Framed = FramedIn(TPlayerCards, TNumPlayerCards); });
    return Framed;
}

// The play hint is the expert's card in the player's seat, as `cribtool play --level expert`
// gives it for what that seat sees: the same whatever the house holds unseen and whatever the
// fan's order, and a card that fits. Among the positions, those where the house's own rule plays
// a card that gives points away.
TEST_F(Hint, InThePlayFramesTheExpertsCardFromWhatThePlayerSees) {
    const Position Positions[] = {
        {"a lead from 5 4 3 2", "5H 4S 3C 2D", "", "", "KC", "9S 8S 7D 6H", "QD JD TH 9C", "KD KH"},
        {"a lead from 5 A 2 3", "5C AD 2H 3S", "", "", "9D", "KS QS 7D 6H", "JC TC 8H 4D", "QH QC"},
        {"on Q 6, a five makes 21", "5D 4S 2C", "QH* 6C", "", "8S", "KS 7D 4H", "AC 3C TD",
         "JD JS"},
        {"on 9 7, a five makes 21", "5S 4D 2C", "9H* 7C", "", "3D", "QS 8D 4H", "AH 6S TC",
         "JD JH"},
        {"on J 5, a six makes 21", "6D 4C 2H", "JH* 5C", "", "8D", "KS 9D 2S", "AS 7S QC", "TD TH"},
        {"on a 2, a three makes 5", "3D AS", "2C", "KS* TH QD*", "6H", "8D 4H", "JS 7C", "TS TC"},
        {"two fives of equal worth", "5H 5S 7C", "6S", "", "JC", "KD QD 8H", "AH 3C 7D", "4S 4D"},
        {"the same, the fan turned round", "5S 7C 5H", "6S", "", "JC", "KD QD 8H", "AH 3C 7D",
         "4S 4D"},
        {"only one card fits", "KD QH 6C", "KS 8H* 7C", "", "AD", "4S 3S", "AH 2C", "JD JH"},
    };
    for (const Position &P : Positions) {
        SCOPED_TRACE(P.Name);
        std::string Ignored;
        const std::string Series = Plain(P.Series, Ignored, Ignored),
                          Earlier = Plain(P.Earlier, Ignored, Ignored);
        const std::string Expert = ExpertPlays(P.Fan, Series, P.Starter, Earlier);
        ASSERT_FALSE(Expert.empty()) << "the expert finds no card";
        const std::string Hinted = HintedInPlay(P, P.HouseHolds, "");
        EXPECT_EQ(Hinted, Expert);
        EXPECT_LE(CountTot + Convert10ToActualValue(Cd(Hinted)), 31) << Hinted << " does not fit";
        const int Greedy = HouseCardToPlayFor(TPlayerCards, TNumPlayerCards);
        // Other cards in the house's hand and crib, which the player cannot see: the same hint.
        EXPECT_EQ(HintedInPlay(P, P.OrHolds, P.OrCrib), Hinted);
        std::printf("%-31s %-12s on %-8s -> %s (the house's own rule: %s)\n", P.Name, P.Fan,
                    Series.c_str(), Hinted.c_str(), Name(TPlayerCards[Greedy]).c_str());
    }
}

} // namespace
