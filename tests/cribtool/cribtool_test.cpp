// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// cribtool run as a user runs it: its output, its exit status and its complaints.
#include "core/gamestate.h"
#include "core/record.h"
#include "core/tally.h"
#include "house/advise.h"
#include "house/discard.h"
#include "tests/support/cardnames.h"
#include "tests/support/showcount.h"
#include "textscreens/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Status is the tool's exit code, or -1 when it could not be started or did not exit normally. The
// tests expect only 0 or 2, so -1 fails whichever check meets it.
struct Result {
    int Status;
    std::string Out, Err;
};

std::string ReadFile(const std::string &Path) {
    std::ifstream In(Path);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// Args goes to the shell as it stands, so quotes inside it group words: --series "TD JS" reaches
// the tool as one value. popen carries a single stream, so the complaints go through a file, whose
// name holds the process id to keep test programs running side by side apart.
Result RunTool(const std::string &Args) {
    const std::string ErrPath =
        testing::TempDir() + "cribtool_stderr_" + std::to_string(getpid()) + ".txt";
    FILE *Pipe =
        popen(("'" + std::string(CRIBTOOL) + "' " + Args + " 2>'" + ErrPath + "'").c_str(), "r");
    Result Run{-1, "", ""};
    if (Pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << CRIBTOOL;
        return Run;
    }
    char Buffer[4096];
    // Output longer than the buffer is gathered piece by piece until fread returns 0. Reading to
    // the end has to come before pclose, since a tool still writing to a closed pipe would be
    // ended by SIGPIPE.
    for (size_t n; (n = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) {
        Run.Out.append(Buffer, n);
    }
    int Status = pclose(Pipe);
    // pclose returns a wait status, not the exit code. On Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS takes the 2 out of it.
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    // The file is read only after pclose has waited for the command to end, so the complaint is
    // complete by then.
    Run.Err = ReadFile(ErrPath);
    std::remove(ErrPath.c_str());
    return Run;
}

struct Answer {
    const char *Args, *Out;
};

TEST(Cribtool, AnswersWithTheGamesRules) {
    // The first count is 8 fifteens (16), 6 pairs (12) and nobs (1), 29 in all; the second is one
    // fifteen (2), 3 pairs (6) and three runs of three (9), 17. The last card is the starter,
    // which a crib's flush must match and a hand's need not. The play answers give the card's
    // position among those held, then the card: after TD JS 5H the count is 25, so 6S, the third,
    // makes 31. After TD JS 6H it is 26, nothing fits, and the answer is 0.
    const Answer Answers[] = {
        {"count 5D 5H 5C JS 5S",
         "29\n"
         "fifteens: 5S JS 5C JS 5H JS 5S 5C 5H 5D JS 5S 5C 5D 5S 5H 5D 5C 5H 5D\n"
         "pairs: 5S 5C 5S 5H 5C 5H 5S 5D 5C 5D 5H 5D\n"
         "run:\nflush:\nnobs: JS\n"},
        {"count 3D 4C 5H 5S 5C",
         "17\nfifteens: 5C 5S 5H\npairs: 5C 5S 5C 5H 5S 5H\nrun: 3D 4C 5C 5S 5H\nflush:\nnobs:\n"},
        {"count 2h 4h 6h 8h ks", "4\nfifteens:\npairs:\nrun:\nflush: 2H 4H 6H 8H\nnobs:\n"},
        {"count --crib 2H 4H 6H 8H KS", "0\nfifteens:\npairs:\nrun:\nflush:\nnobs:\n"},
        {"count --crib 2H 4H 6H 8H 10h",
         "5\nfifteens:\npairs:\nrun:\nflush: 2H 4H 6H 8H TH\nnobs:\n"},
        {"keep 5D 5H 5S 5C", "20\n"},
        {"keep 3H 4H 5H 6H", "10\n"},
        {"discard --dealer house 2D 4H 6S 8C TD QH", "2D TD\n"},
        {"discard --dealer player 2D 4H 6S 8C TD QH", "6S 8C\n"},
        {"discard --dealer player AD 2D 7H 7S QC KC", "KC 2D\n"},
        {"discard --dealer house AD 2D 7H 7S QC KC", "QC KC\n"},
        {"play --series \"TD JS 5H\" KC QD 6S", "3 6S\n"},
        {"play --series \"TD JS 6H\" KC QD 6S", "0\n"},
        {"play --series \"4D 4S\" 7C 4H", "2 4H\n"},
        {"play AD JS 9C", "2 JS\n"},
        {"play 10c ad js", "1 TC\n"},
    };
    for (const Answer &Expected : Answers) {
        Result Run = RunTool(Expected.Args);
        EXPECT_EQ(Run.Status, 0) << Expected.Args;
        EXPECT_EQ(Run.Out, Expected.Out) << Expected.Args;
        // An answer that is right but comes with a warning fails too.
        EXPECT_EQ(Run.Err, "") << Expected.Args;
    }
}

struct Complaint {
    const char *Args, *Says;
};

TEST(Cribtool, RefusesBadInputWithOneLine) {
    // Some refusals rest on arithmetic. TD JS QH 5C counts 10 + 10 + 10 + 5 = 35. Seven cards in
    // the series and two held make nine, where the two hands have only 8. With one card held,
    // three of the asker's own are down, so of the 2 in the series and the 6 seen, 5 would be the
    // other side's, more than its 4.
    const Complaint Complaints[] = {
        {"", "no command"},
        {"shuffle 5H", "unknown command"},
        {"count 5D 5H 5C JS", "5 cards"},
        {"count 5D 5H 5C JS 5S 6S", "5 cards"},
        {"count 5D 5H 5C JS 5X", "unknown card \"5X\""},
        {"count 5D 5H 5C JS 1H", "unknown card"},
        {"count 5D 5H 5C JS 11H", "unknown card"},
        {"count 5D 5H 5C JS 5d", "5D is given twice"},
        {"count --flush 5D 5H 5C JS 5S", "unknown option --flush"},
        {"stats 5H", "no cards"},
        {"keep 5D 5H 5S", "4 cards"},
        {"discard 2D 4H 6S 8C TD QH", "--dealer"},
        {"discard --dealer nobody 2D 4H 6S 8C TD QH", "--dealer"},
        {"discard --dealer house 2D 4H 6S 8C TD", "6 cards"},
        {"advise 5D 5H JC TS 2D", "6 cards"},
        {"advise 5D 5H JC TS 2D 9C 9D", "6 cards"},
        {"advise --dealer crib 5D 5H JC TS 2D 9C", "--dealer"},
        {"advise 5D 5H JC TS 2D 5d", "5D is given twice"},
        {"advise --csv 5D 5H JC TS 2D 9C", "unknown option --csv"},
        {"advise 5D 5H JC TS 2D 9C --dealer", "needs a value"},
        {"play --series \"TD JS QH 5C\" 2D", "counts 35, more than 31"},
        {"play --series \"TD\" TD", "TD is given twice"},
        {"play --series \"AD AH AS AC 2D 2H 2S\" 2C 3D", "only 8"},
        {"play", "1 to 4"},
        {"play AD 2D 3D 4D 5D", "1 to 4"},
        {"play --series", "needs a value"},
        {"play --series \"TD\" --series \"5C\" 2D", "--series is given twice"},
        {"discard --dealer house --dealer player 2D 4H 6S 8C TD QH", "--dealer is given twice"},
        {"discard --dealer house --level best 2D 4H 6S 8C TD QH", "--level takes standard|expert"},
        {"play --level master 5D", "--level takes standard|expert"},
        {"play --seed 3 5D", "for --level expert"},
        {"play --level expert --starter 5D 5D", "5D is given twice"},
        {"play --level expert --starter XX 5D", "unknown card"},
        {"play --level expert --seed -4 5D", "--seed takes a whole number"},
        {"play --level expert --series \"TD JS\" --seen \"2C 3C 4C 5C 6C 7C\" 5D",
         "more than its 4"},
        {"duel expert", "two levels"},
        {"duel expert standard exact", "two levels"},
        {"duel expert master", "unknown level \"master\""},
        {"duel --games 0 expert standard", "--games takes a whole number of at least 1"},
        {"duel --games 1x expert standard", "--games takes a whole number"},
        {"duel --games 99999999999999999999 expert standard", "--games takes a whole number"},
        {"duel --jobs 0 expert standard", "--jobs takes a whole number of at least 1"},
        {"duel --seed -1 expert standard", "--seed takes a whole number"},
        {"duel --tsv --csv expert standard", "unknown option --csv"},
        {"count 5D 5H 5C JS 5SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
         "unknown card \"5SSSSSSSSSSSSSSSSSSS...\""},
    };
    for (const Complaint &Expected : Complaints) {
        // Expected.Says is only a part of the message, so wording around it may change freely. The
        // status, the empty standard output and the single line ended by a line end are fixed for
        // every complaint.
        Result Run = RunTool(Expected.Args);
        EXPECT_EQ(Run.Status, 2) << Expected.Args;
        EXPECT_EQ(Run.Out, "") << Expected.Args;
        EXPECT_NE(Run.Err.find(Expected.Says), std::string::npos)
            << Expected.Args << " said: " << Run.Err;
        EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Expected.Args;
        EXPECT_EQ(Run.Err.back(), '\n') << Expected.Args;
    }
}

// A word of 100,000 characters that is no card, command or option is named in the complaint
// only by its start.
TEST(Cribtool, CutsALongBadWordShort) {
    // The long word is put between Before and After, and these decide what it is taken for: a card
    // after the count command, the command itself when Before is empty, or an option after the two
    // dashes. The dashes count towards the length kept, so that complaint shows two fewer X than
    // the others.
    struct Case {
        const char *Before, *After, *Says;
    };
    const Case Cases[] = {
        {"count 5D 5H 5C JS ", "", "unknown card \"XXXXXXXXXXXXXXXXXXXX...\""},
        {"", " 5H", "unknown command \"XXXXXXXXXXXXXXXXXXXX...\""},
        {"", " --help", "unknown command \"XXXXXXXXXXXXXXXXXXXX...\""},
        {"count --", " 5D 5H 5C JS 5S", "unknown option --XXXXXXXXXXXXXXXXXX..."},
    };
    for (const Case &c : Cases) {
        // popen hands the whole command to the shell as one argument, and Linux limits a single
        // argument to 128 KiB. The 100,000 characters stay below that; a much longer word would
        // fail before the tool ever ran.
        Result Run = RunTool(c.Before + std::string(100000, 'X') + c.After);
        EXPECT_EQ(Run.Status, 2) << c.Says;
        // The failure message is cut as well, so that a tool echoing the whole word does not flood
        // the test log.
        EXPECT_NE(Run.Err.find(c.Says), std::string::npos) << Run.Err.substr(0, 200);
        EXPECT_LT(Run.Err.size(), 120u) << c.Says;
    }
}

// Reads lines of a score and its count into a map. Reading stops at the first text that is not a
// pair of numbers, so output broken off or spoilt midway shows up as a wrong number of scores at
// the end.
std::map<int, long long> Stats(const std::string &Args) {
    Result Run = RunTool(Args);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::map<int, long long> Counts;
    std::istringstream In(Run.Out);
    int Score;
    long long Count;
    int Line = 0;
    while (In >> Score >> Count) {
        // Line counts from 0 along with the rows, so a skipped, repeated or misplaced score fails
        // at its row.
        EXPECT_EQ(Score, Line++) << "scores in order, zeros included";
        Counts[Score] = Count;
    }
    // Scores run from 0 to 29, which makes 30 entries, with impossible scores such as 19 present
    // at zero.
    EXPECT_EQ(Counts.size(), 30u);
    return Counts;
}

long long Total(const std::map<int, long long> &Counts) {
    long long Sum = 0;
    for (auto [Score, Count] : Counts) {
        Sum += Count;
    }
    return Sum;
}

// Weighs each score by how often it occurs, giving the points of all shows together. Two such sums
// differ by exactly the points that one way of counting grants and the other does not.
long long Points(const std::map<int, long long> &Counts) {
    long long Sum = 0;
    for (auto [Score, Count] : Counts) {
        Sum += Score * Count;
    }
    return Sum;
}

// --help lists every command; COMMAND --help gives its usage, what it prints, status 0.
TEST(Cribtool, HelpExplainsEveryCommand) {
    const Result General = RunTool("--help");
    EXPECT_EQ(General.Status, 0);
    EXPECT_EQ(General.Err, "");
    for (const char *Command : {"count", "stats", "keep", "discard", "play", "advise", "duel"}) {
        SCOPED_TRACE(Command);
        // The two spaces before the name and the one after it match an entry in the list of
        // commands; the bare word inside a sentence would not be enough.
        EXPECT_NE(General.Out.find(std::string("  ") + Command + " "), std::string::npos);
        const Result Help = RunTool(std::string(Command) + " --help");
        EXPECT_EQ(Help.Status, 0);
        EXPECT_EQ(Help.Err, "");
        // rfind with a start of 0 can match only at the very beginning, so this asks whether the
        // help begins with the usage line.
        EXPECT_EQ(Help.Out.rfind(std::string("usage: cribtool ") + Command, 0), 0u) << Help.Out;
        EXPECT_NE(Help.Out.find("Prints"), std::string::npos) << Help.Out;
    }
    // Asking for help does not excuse an unknown command: it is refused like any other, with one
    // line and nothing on standard output.
    const Result Unknown = RunTool("deal --help");
    EXPECT_EQ(Unknown.Status, 2);
    EXPECT_EQ(Unknown.Out, "");
    EXPECT_EQ(std::count(Unknown.Err.begin(), Unknown.Err.end(), '\n'), 1);
}

// --version prints the project's version alone; with anything after it, it is refused.
TEST(Cribtool, VersionIsTheProjectsOwn) {
    const Result Version = RunTool("--version");
    EXPECT_EQ(Version.Status, 0);
    // The version is joined to the text by the compiler, so CRIBBAGE_VERSION must be defined as a
    // string literal.
    EXPECT_EQ(Version.Out, "cribtool " CRIBBAGE_VERSION "\n");
    EXPECT_EQ(Version.Err, "");
    const Result Extra = RunTool("--version 5D");
    EXPECT_EQ(Extra.Status, 2);
    EXPECT_EQ(Extra.Out, "");
    EXPECT_EQ(std::count(Extra.Err.begin(), Extra.Err.end(), '\n'), 1);
}

TEST(Cribtool, StatsCountEveryHandWithEveryStarter) {
    // The published distribution of cribbage hands.
    const long long Published[30] = {
        1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
        388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
        8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};
    std::map<int, long long> Hands = Stats("stats");
    // C(52, 4) = 270,725 hands, each with the 48 remaining cards as starter, make 12,994,800
    // shows.
    EXPECT_EQ(Total(Hands), 12994800);
    for (int Score = 0; Score < 30; Score++) {
        EXPECT_EQ(Hands[Score], Published[Score]) << "score " << Score;
    }

    // A crib loses exactly the four-card flushes whose starter is of another suit:
    // 4 suits x C(13, 4) hands x 39 starters, 4 points each.
    std::map<int, long long> Cribs = Stats("stats --crib");
    EXPECT_EQ(Total(Cribs), 12994800);
    // The product is 446,160 points. Flushes of five count the same in hand and crib, so they
    // cancel out of the difference.
    EXPECT_EQ(Points(Hands) - Points(Cribs), 4LL * 4 * 715 * 39);
    EXPECT_EQ(Cribs[29], 4);
    EXPECT_EQ(Cribs[19], 0);
    // Hands whose only points are a four-card flush drop to nothing as cribs: 2H 4H 6H 8H with KS
    // counts 4 in the hand and 0 in the crib.
    EXPECT_GT(Cribs[0], Hands[0]);
}

// Starts with one empty field and adds another at each separator, so empty fields are kept, the
// last one included: "a,,b," split at commas gives "a", "", "b", "". Lines relies on this to see
// whether the text ends with a line end.
std::vector<std::string> Fields(const std::string &Line, char Separator) {
    std::vector<std::string> Result{""};
    for (char c : Line) {
        if (c == Separator) {
            Result.emplace_back();
        } else {
            Result.back() += c;
        }
    }
    return Result;
}

std::vector<std::string> Lines(const std::string &Text) {
    std::vector<std::string> Result = Fields(Text, '\n');
    EXPECT_EQ(Result.back(), "") << "ends with a line end";
    // The empty piece after the last line end is no line. Fields returns at least one piece, so
    // there is always something to take off, even for empty text.
    Result.pop_back();
    return Result;
}

// The points of every show a lay-away meets, counted one by one with the show's own count.
struct Sums {
    // Hand sums over 46 starters and Crib over 45,540 crib and starter combinations, so the two
    // must be brought to a common divisor before they are added or compared.
    long long Hand = 0, Crib = 0;
};

// The cards stand at indexes 1 to 5 with the starter last, and index 0 is only a filler. Taking
// the vector by value gives a braced list storage of its own to point into.
int DetailedCount(int WhichHand, std::vector<int> Cards) {
    return DetailedShowCount(WhichHand, Cards.data());
}

Sums CountEveryShow(const std::vector<int> &Keep, const std::vector<int> &Discard,
                    const std::vector<int> &Six) {
    // Cards are numbered 1 to 52. With the six held taken out, 46 are left for the starter and for
    // the other side's two crib cards.
    std::vector<int> Unseen;
    for (int Card = 1; Card <= 52; Card++) {
        if (std::find(Six.begin(), Six.end(), Card) == Six.end()) {
            Unseen.push_back(Card);
        }
    }
    Sums Result;
    for (int Starter : Unseen) {
        // The hand is counted as side 1 and the crib as side 2, because a four-card flush scores
        // only in the hand.
        Result.Hand += DetailedCount(1, {0, Keep[0], Keep[1], Keep[2], Keep[3], Starter});
    }
    for (size_t a = 0; a < Unseen.size(); a++) {
        // Starting b after a takes each pair once, whatever its order: C(46, 2) = 1,035 pairs,
        // each with the 44 starters not in it, give 45,540 cribs.
        for (size_t b = a + 1; b < Unseen.size(); b++) {
            for (int Starter : Unseen) {
                if (Starter != Unseen[a] && Starter != Unseen[b]) {
                    Result.Crib += DetailedCount(
                        2, {0, Discard[0], Discard[1], Unseen[a], Unseen[b], Starter});
                }
            }
        }
    }
    return Result;
}

// The result is compared with the tool's output as text, so the rounding must agree to the last
// digit: 100 points over 46 shows is 2.1739 and gives "2.17". A small negative net keeps its sign:
// -100 over 45,540 gives "-0.00".
std::string Hundredths(long long Points, long long Divisor) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.2f", static_cast<double>(Points) / Divisor);
    return Text;
}

// The adviser against a count of every show one by one: each lay-away once, its cards in the
// order given, the averages, the net, best first with ties in position order, and the mark on
// the lay-away the house's rule picks for these six cards in the user's seat.
TEST(Cribtool, AdvisesEveryLayAwayFromEveryShow) {
    const struct {
        const char *Six, *Dealer;
    } Cases[] = {{"5D 5H JC TS 2D 9C", "player"},
                 {"AD 2D 7H 7S QC KC", "house"},
                 {"2D 4H 6S 8C TD QH", "house"},
                 // a kept four-card flush counts in the hand, not in a crib
                 {"AS 3S 5S 7S 9S JS", "house"}};
    for (const auto &Case : Cases) {
        const std::string Args =
            std::string("advise --tsv --dealer ") + Case.Dealer + " " + Case.Six;
        Result Run = RunTool(Args);
        ASSERT_EQ(Run.Status, 0) << Args << ": " << Run.Err;
        std::vector<std::string> Rows = Lines(Run.Out);
        // Two cards out of six can be laid away in C(6, 2) = 15 ways; the header makes the
        // sixteenth row.
        ASSERT_EQ(Rows.size(), 16u) << Args;
        EXPECT_EQ(Rows[0], "discard\tkeep\thand\tcrib\tnet\thouse");

        const std::vector<int> Six = Cds(Case.Six);
        const bool UserDeals = std::string(Case.Dealer) == "player";
        // Cds leaves index 0 as a filler, so this copies seven values and the six cards land at 1
        // to 6.
        std::copy(Six.begin(), Six.end(), HouseCards);
        NumHouseCards = 6;
        // The house is given the user's role, because its rule is being asked what it would lay
        // away from these six in that seat. Cards, number and dealer must all be set before the
        // choice is made, as they are passed through globals.
        HouseDeals = UserDeals;
        PlayerDeals = !UserDeals;
        int House[3] = {};
        ChooseHouseLayCards(House);

        // 2 to the power 40 lies far above any possible net, so the first row passes the order
        // check without a special case.
        long long LastNet = 1LL << 40;
        int LastOrder = -1, Marked = 0;
        std::set<std::pair<int, int>> Seen;
        for (size_t r = 1; r < Rows.size(); r++) {
            std::vector<std::string> Field = Fields(Rows[r], '\t');
            ASSERT_EQ(Field.size(), 6u) << Rows[r];
            std::vector<int> Discard = Cds(Field[0]), Keep = Cds(Field[1]);
            ASSERT_EQ(Discard.size(), 3u) << Rows[r];
            ASSERT_EQ(Keep.size(), 5u) << Rows[r];
            // Drops the filler that Cds puts first, leaving two cards to lay away and four to
            // keep, indexed from 0.
            Discard.erase(Discard.begin());
            Keep.erase(Keep.begin());
            // The six in the order given, the two laid away at positions First < Second.
            auto Posn = [&](int Card) {
                return std::find(Six.begin(), Six.end(), Card) - Six.begin();
            };
            // Six still has its filler at index 0, so the positions run from 1 to 6. A card that
            // is not among the six would give position 7.
            const int First = Posn(Discard[0]), Second = Posn(Discard[1]);
            ASSERT_LT(First, Second) << Rows[r];
            // insert reports false for a pair already met. Together with the count of 15 after the
            // loop, this proves that every lay-away appears exactly once.
            EXPECT_TRUE(Seen.insert({First, Second}).second) << Rows[r];
            std::vector<int> Expected;
            for (int i = 1; i <= 6; i++) {
                if (i != First && i != Second) {
                    Expected.push_back(Six[i]);
                }
            }
            EXPECT_EQ(Keep, Expected) << Rows[r];

            Sums Points = CountEveryShow(Keep, Discard, Six);
            // The hand's average is over 46 and the crib's over 45,540 = 46 x 990, so 990 times
            // the hand's sum puts both over 45,540. The net stays a whole number, and rows can be
            // compared exactly, without rounding. The crib counts for the user when the user deals
            // and against them otherwise.
            const long long Net = 990 * Points.Hand + (UserDeals ? Points.Crib : -Points.Crib);
            EXPECT_EQ(Field[2], Hundredths(Points.Hand, 46)) << Rows[r];
            EXPECT_EQ(Field[3], Hundredths(Points.Crib, 45540)) << Rows[r];
            EXPECT_EQ(Field[4], Hundredths(Net, 45540)) << Rows[r];
            // Positions have one digit, so 10 x First + Second orders the pairs by the first card
            // and then the second: 1 and 6 give 16, ahead of 2 and 3 with 23.
            const int Order = 10 * First + Second;
            EXPECT_TRUE(Net < LastNet || (Net == LastNet && Order > LastOrder)) << Rows[r];
            LastNet = Net;
            LastOrder = Order;

            const bool IsHouse =
                std::minmax(House[1], House[2]) == std::minmax(Discard[0], Discard[1]);
            EXPECT_EQ(Field[5], IsHouse ? "1" : "0") << Rows[r];
            Marked += IsHouse;
        }
        EXPECT_EQ(Seen.size(), 15u) << Args;
        // Exactly one row carries the mark; none at all, or two, would each fail here even if the
        // single rows looked right.
        EXPECT_EQ(Marked, 1) << Args;

        // The table for people: the same lay-aways in the same order, the house's marked.
        Result Table = RunTool(std::string("advise --dealer ") + Case.Dealer + " " + Case.Six);
        ASSERT_EQ(Table.Status, 0) << Table.Err;
        std::vector<std::string> TableRows = Lines(Table.Out);
        ASSERT_EQ(TableRows.size(), 16u);
        EXPECT_EQ(TableRows[0], "discard  keep           hand    crib     net");
        for (size_t r = 1; r < Rows.size(); r++) {
            std::vector<std::string> Field = Fields(Rows[r], '\t');
            char Line[128];
            // The expected line is built from the row of the same number in the tab-separated
            // output, so columns, order and mark are all checked against figures already verified
            // above.
            std::snprintf(Line, sizeof Line, "%-7s  %-11s  %6s  %6s  %6s%s", Field[0].c_str(),
                          Field[1].c_str(), Field[2].c_str(), Field[3].c_str(), Field[4].c_str(),
                          Field[5] == "1" ? "  <- HOUSE" : "");
            EXPECT_EQ(TableRows[r], Line);
        }
    }
}

// Without --dealer the user deals; cards may be written in any case, 10 for T.
TEST(Cribtool, AdvisesForTheUsersOwnCribByDefault) {
    Result Given = RunTool("advise 5d 5h jc 10s 2d 9c");
    Result Dealing = RunTool("advise --dealer player 5D 5H JC TS 2D 9C");
    EXPECT_EQ(Given.Status, 0) << Given.Err;
    EXPECT_EQ(Given.Out, Dealing.Out);
    // Shows that the dealer changes the answer for these six cards. Without that, the equality
    // before it would hold whatever the default was.
    EXPECT_NE(Given.Out, RunTool("advise --dealer house 5D 5H JC TS 2D 9C").Out);
}

// The expert asked outside the game: its lay-away is the adviser's best for the seat, its card
// the best of its search, with every card that fits valued.
TEST(Cribtool, AnswersAsTheExpert) {
    for (const char *Six : {"5D 5H JC TS 2D 9C", "2D 4H 6S 8C TD QH", "AD 2D 7H 7S QC KC"}) {
        for (const char *Seat : {"house", "player"}) {
            SCOPED_TRACE(std::string(Six) + " " + Seat);
            const Result Discard =
                RunTool(std::string("discard --level expert --dealer ") + Seat + " " + Six);
            ASSERT_EQ(Discard.Status, 0) << Discard.Err;
            // The adviser's seat is the user's: its dealer is the seat that holds the six.
            const Result Advice =
                RunTool(std::string("advise --tsv --dealer ") +
                        (std::string(Seat) == "house" ? "player" : "house") + " " + Six);
            // Skips the header; the first field of the next row is the adviser's best lay-away.
            const std::string Best = Advice.Out.substr(Advice.Out.find('\n') + 1);
            EXPECT_EQ(Discard.Out, Best.substr(0, Best.find('\t')) + "\n");
        }
    }
    // The other side has laid its four: the rest of the play is known, and valued exactly.
    const Result Alone =
        RunTool("play --level expert --series \"TD JS AH\" --seen \"2C 3C 4C\" 5D KC");
    EXPECT_EQ(Alone.Status, 0) << Alone.Err;
    // The first line is the choice by position, the rest are the cards by value. The count stands
    // at 21. KC makes 31 for 2, and 5D then scores 1 as the last card: 3 in all. Playing 5D first
    // makes 26, where KC no longer fits: 1 for the go and 1 for the last card, 2 in all.
    EXPECT_EQ(Alone.Out, "2 KC\nKC +3.00\n5D +2.00\n");
    const Result Go = RunTool("play --level expert --series \"TD JS 8H\" KC QD");
    // The count is 28 and both cards count 10, so neither fits. The answer is the 0 alone, with no
    // list of values.
    EXPECT_EQ(Go.Out, "0\n");
    const std::string Lead = "play --level expert --starter 2C 5D 9C 4S 6H";
    // The search draws on chance, so only a fixed seed makes two runs comparable to the letter.
    EXPECT_EQ(RunTool(Lead + " --seed 5").Out, RunTool(Lead + " --seed 5").Out);
    const std::string Ranked = RunTool(Lead).Out;
    EXPECT_EQ(std::count(Ranked.begin(), Ranked.end(), '\n'), 5) << "the choice, then four cards";
}

// The fields of one side's line of duel --tsv, by the header's names.
std::vector<std::map<std::string, std::string>> DuelSides(const std::string &Args) {
    // The first line names the columns and each later line becomes a map from name to text, so
    // tests need not know the order of the columns. The sides come back in the order the tool
    // prints them.
    const Result Run = RunTool("duel --tsv " + Args);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::istringstream In(Run.Out);
    std::vector<std::string> Names;
    std::vector<std::map<std::string, std::string>> Sides;
    for (std::string Line; std::getline(In, Line);) {
        // Inside this loop the name Fields is the vector of cells and hides the function of that
        // name above.
        std::vector<std::string> Fields;
        std::istringstream Cells(Line);
        for (std::string Cell; std::getline(Cells, Cell, '\t');) {
            Fields.push_back(Cell);
        }
        if (Names.empty()) {
            Names = Fields;
            continue;
        }
        // getline yields no cell after a final tab, so an empty last column shows up here as a
        // difference in number. The loop below stops at the shorter of the two lists and stays
        // within both.
        EXPECT_EQ(Fields.size(), Names.size()) << Line;
        std::map<std::string, std::string> Side;
        for (size_t i = 0; i < Fields.size() && i < Names.size(); i++) {
            Side[Names[i]] = Fields[i];
        }
        Sides.push_back(Side);
    }
    EXPECT_EQ(Sides.size(), 2u) << Run.Out;
    return Sides;
}

// Without the times, which vary from run to run.
std::vector<std::map<std::string, std::string>>
Untimed(std::vector<std::map<std::string, std::string>> Sides) {
    for (auto &Side : Sides) {
        Side.erase("mean_ms");
        Side.erase("max_ms");
    }
    return Sides;
}

TEST(Cribtool, DuelRepeatsForItsSeedOnAnyNumberOfProcesses) {
    const auto One = DuelSides("--games 12 --seed 9 --jobs 1 expert standard");
    ASSERT_EQ(One.size(), 2u);
    // Sharing the games among three processes must change nothing but the times. The next check,
    // with another seed, guards against a duel that ignores its seed and so repeats anyway.
    EXPECT_EQ(Untimed(DuelSides("--games 12 --seed 9 --jobs 3 expert standard")), Untimed(One));
    EXPECT_NE(Untimed(DuelSides("--games 12 --seed 10 --jobs 1 expert standard")), Untimed(One));
    EXPECT_EQ(One[0].at("level"), "expert");
    EXPECT_EQ(One[1].at("level"), "standard");
}

TEST(Cribtool, DuelCountsAddUp) {
    const auto Sides = DuelSides("--games 30 --seed 4 exact standard");
    ASSERT_EQ(Sides.size(), 2u);
    long long Wins = 0;
    for (const auto &Side : Sides) {
        SCOPED_TRACE(Side.at("side"));
        EXPECT_EQ(Side.at("games"), "30");
        // Each game has exactly one winner, so the wins of both sides must add up to the 30 games
        // played.
        Wins += std::stoll(Side.at("wins"));
        EXPECT_LE(std::stoll(Side.at("skunks")), std::stoll(Side.at("wins")));
        const double Share = std::stod(Side.at("share"));
        EXPECT_LE(std::stod(Side.at("low")), Share);
        EXPECT_GE(std::stod(Side.at("high")), Share);
        for (const char *Phase :
             {"dealer_pegging", "dealer_hand", "dealer_crib", "pone_pegging", "pone_hand"}) {
            EXPECT_GT(std::stod(Side.at(Phase)), 0.5) << Phase;
        }
        // 30 x 8 = 240 is a low floor, not an expected figure: it catches a count that is missing
        // or taken per game.
        EXPECT_GT(std::stoll(Side.at("decisions")), 30 * 8) << "a lay-away and cards each hand";
    }
    EXPECT_EQ(Wins, 30);
    const Result Table = RunTool("duel --games 4 standard standard");
    EXPECT_EQ(Table.Status, 0);
    EXPECT_NE(Table.Out.find("A standard"), std::string::npos) << Table.Out;
    EXPECT_NE(Table.Out.find("95% interval"), std::string::npos) << Table.Out;
}

// The gap the record counts for a lay-away is the adviser's: the net of its best row less the
// net of the row of the two cards laid away, as cribtool advise prints them (each to 0.005).
TEST(StatisticsGap, IsTheAdvisersDifferenceBetweenTheBestRowAndTheCardsLaidAway) {
    const struct {
        const char *Six, *Seat;
        Dealer Who;
    } Cases[] = {
        {"5D 5H JC TS 2D 9C", "player", Dealer::Player},
        {"5D 5H JC TS 2D 9C", "house", Dealer::House},
        {"AS 2S 3S KD QH 7C", "player", Dealer::Player},
        {"AS 2S 3S KD QH 7C", "house", Dealer::House},
    };
    for (const auto &c : Cases) {
        const Result Advice = RunTool(std::string("advise --tsv --dealer ") + c.Seat + " " + c.Six);
        ASSERT_EQ(Advice.Status, 0) << Advice.Err;
        std::vector<std::string> Rows = Lines(Advice.Out);
        ASSERT_EQ(Rows.size(), 16u);
        // Column 4 is the net, and the first row after the header holds the best one.
        const double Best = std::stod(Fields(Rows[1], '\t')[4]);
        for (size_t r = 1; r < Rows.size(); r++) {
            const std::vector<std::string> Row = Fields(Rows[r], '\t');
            SCOPED_TRACE(std::string(c.Six) + " " + c.Seat + ", laid away " + Row[0]);
            // Each row starts from an empty game, so no gap already worked out can carry over from
            // the row before.
            ThisGame = {};
            ThisGame.InProgress = true;
            const std::vector<int> Kept = Cds(Row[1]), Laid = Cds(Row[0]);
            std::copy(Kept.begin(), Kept.end(), PlayerCards);
            // The player's two cards take places 3 and 4 of the crib; the house's places 1 and 2
            // are left alone, since the gap depends only on the player's own six and on who deals.
            CribCards[3] = Laid[1];
            CribCards[4] = Laid[2];
            PlayerDeals = c.Who == Dealer::Player;
            HouseDeals = !PlayerDeals;
            // The kept cards, the crib and the dealer must be in place before the hand is started,
            // and the gap is settled only after that.
            TallyHandStart();
            SettleLayAwayGap();
            // The gap is kept as a whole number of NumCribs-ths of a point, so dividing by it
            // gives points that compare with the printed nets.
            const double Gap = static_cast<double>(ThisGame.ThisHand.Gap) / NumCribs;
            // Each printed net may be off by 0.005, so their difference may be off by 0.01; the
            // little beyond that absorbs floating-point error.
            EXPECT_NEAR(Gap, Best - std::stod(Row[4]), 0.0101);
            EXPECT_GE(ThisGame.ThisHand.Gap, 0);
            if (r == 1) {
                EXPECT_EQ(ThisGame.ThisHand.Gap, 0) << "the best row gives nothing up";
            }
        }
        // The game is a global, so it is emptied to leave nothing behind for later tests.
        ThisGame = {};
    }
}

// stats-file prints a record as the STATISTICS screen pages it, or item by item; a file that
// is no record is refused.
TEST(StatsFile, PrintsARecordAndRefusesAnythingElse) {
    Record Counts;
    // Expert is a reference into Counts: what is set through it below is what gets encoded into
    // the file.
    LevelRecord &Expert = RecordOf(Counts, Level::Expert);
    Expert.Games = Expert.Won = Expert.Run = Expert.LongestRun = 1;
    Expert.DealerHands = 2, Expert.DealerPegging = 9, Expert.DealerHand = 20, Expert.DealerCrib = 7;
    Expert.BestHand = {12, {Cd("5D"), Cd("5H"), Cd("JC"), Cd("TS"), Cd("5S")}};
    // The total is the sum of the two recent gaps: 45,540 and 91,080, or 1 and 2 points, make
    // 136,620, or 3 points.
    Expert.LayAways = 2, Expert.GapTotal = 45540 * 3, Expert.RecentGaps = {45540, 91080};
    const std::string Name = testing::TempDir() + "stats_file_" + std::to_string(getpid());
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the tool opens it.
    std::ofstream(Name) << EncodeRecord(Counts);

    const Result Text = RunTool("stats-file " + Name);
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    // The screen's lines, a level after the other (their wording is the screen test's).
    std::vector<std::string> Pages = {"STANDARD LEVEL"};
    for (const std::string &Line : DescribeLevel(RecordOf(Counts, Level::Standard))) {
        Pages.push_back(Line);
    }
    Pages.insert(Pages.end(), {"", "EXPERT LEVEL"});
    for (const std::string &Line : DescribeLevel(Expert)) {
        Pages.push_back(Line);
    }
    EXPECT_EQ(Lines(Text.Out), Pages);
    // The expected pages come from DescribeLevel itself, so this one line written out by hand
    // shows that the record's own values reached them, with the starter set apart from the four
    // cards.
    EXPECT_EQ(Pages[21], "Best hand  12  5D 5H JC TS starter 5S");

    const Result Tsv = RunTool("stats-file --tsv " + Name);
    ASSERT_EQ(Tsv.Status, 0) << Tsv.Err;
    const std::vector<std::string> Items = Lines(Tsv.Out);
    // The header is followed by 21 items for each of the two levels: standard at 1 to 21, expert
    // at 22 to 42. An item added to the record shifts the indexes used below.
    ASSERT_EQ(Items.size(), 1u + 2 * 21);
    EXPECT_EQ(Items[0], "level\titem\tvalue");
    EXPECT_EQ(Items[1], "standard\tgames\t0");
    EXPECT_EQ(Items[22], "expert\tgames\t1");
    EXPECT_EQ(Items[22 + 15], "expert\tbest-hand\t12 5D 5H JC TS 5S");
    // The number of gaps comes first, then the gaps themselves, oldest first and in the record's
    // own units rather than in points.
    EXPECT_EQ(Items[42], "expert\trecent-gaps\t2 45540 91080");

    std::ofstream(Name) << "cribbage statistics 2\n";
    const Result Foreign = RunTool("stats-file " + Name);
    EXPECT_EQ(Foreign.Status, 2);
    EXPECT_EQ(Foreign.Out, "");
    EXPECT_EQ(Foreign.Err, "cribtool: " + Name + " is damaged or of another version\n");
    // With the file gone, the same name now tests the other refusal, where the complaint must
    // carry the system's own reason.
    std::remove(Name.c_str());
    const Result Missing = RunTool("stats-file " + Name);
    EXPECT_EQ(Missing.Status, 2);
    EXPECT_NE(Missing.Err.find("No such file or directory"), std::string::npos) << Missing.Err;
    EXPECT_EQ(RunTool("stats-file").Status, 2);
}

} // namespace
