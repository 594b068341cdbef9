// cribtool run as a user runs it: its output, its exit status and its complaints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

Result RunTool(const std::string &Args) {
    const std::string ErrPath =
        testing::TempDir() + "cribtool_stderr_" + std::to_string(getpid()) + ".txt";
    FILE *Pipe = popen((std::string(CRIBTOOL) + " " + Args + " 2>" + ErrPath).c_str(), "r");
    Result Run{-1, "", ""};
    if (Pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << CRIBTOOL;
        return Run;
    }
    char Buffer[4096];
    for (size_t n; (n = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) {
        Run.Out.append(Buffer, n);
    }
    int Status = pclose(Pipe);
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Err = ReadFile(ErrPath);
    return Run;
}

struct Answer {
    const char *Args, *Out;
};

TEST(Cribtool, AnswersWithTheGamesRules) {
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
        EXPECT_EQ(Run.Err, "") << Expected.Args;
    }
}

struct Complaint {
    const char *Args, *Says;
};

TEST(Cribtool, RefusesBadInputWithOneLine) {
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
        {"play --series \"TD JS QH 5C\" 2D", "counts 35, more than 31"},
        {"play --series \"TD\" TD", "TD is given twice"},
        {"play --series \"AD AH AS AC 2D 2H 2S\" 2C 3D", "only 8"},
        {"play", "1 to 4"},
        {"play AD 2D 3D 4D 5D", "1 to 4"},
        {"play --series", "needs a value"},
        {"play --series \"TD\" --series \"5C\" 2D", "--series is given twice"},
        {"discard --dealer house --dealer player 2D 4H 6S 8C TD QH", "--dealer is given twice"},
        {"count 5D 5H 5C JS 5SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
         "unknown card \"5SSSSSSSSSSSSSSSSSSS...\""},
    };
    for (const Complaint &Expected : Complaints) {
        Result Run = RunTool(Expected.Args);
        EXPECT_EQ(Run.Status, 2) << Expected.Args;
        EXPECT_EQ(Run.Out, "") << Expected.Args;
        EXPECT_NE(Run.Err.find(Expected.Says), std::string::npos)
            << Expected.Args << " said: " << Run.Err;
        EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Expected.Args;
        EXPECT_EQ(Run.Err.back(), '\n') << Expected.Args;
    }
}

// A card of 100,000 characters is named in the complaint only by its start.
TEST(Cribtool, CutsALongBadCardShort) {
    Result Run = RunTool("count 5D 5H 5C JS " + std::string(100000, 'X'));
    EXPECT_EQ(Run.Status, 2);
    EXPECT_NE(Run.Err.find("\"XXXXXXXXXXXXXXXXXXXX...\""), std::string::npos) << Run.Err;
    EXPECT_LT(Run.Err.size(), 120u);
}

std::map<int, long long> Stats(const std::string &Args) {
    Result Run = RunTool(Args);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    std::map<int, long long> Counts;
    std::istringstream In(Run.Out);
    int Score;
    long long Count;
    int Line = 0;
    while (In >> Score >> Count) {
        EXPECT_EQ(Score, Line++) << "scores in order, zeros included";
        Counts[Score] = Count;
    }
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

long long Points(const std::map<int, long long> &Counts) {
    long long Sum = 0;
    for (auto [Score, Count] : Counts) {
        Sum += Score * Count;
    }
    return Sum;
}

TEST(Cribtool, StatsCountEveryHandWithEveryStarter) {
    // The published distribution of cribbage hands.
    const long long Published[30] = {
        1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
        388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
        8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};
    std::map<int, long long> Hands = Stats("stats");
    EXPECT_EQ(Total(Hands), 12994800);
    for (int Score = 0; Score < 30; Score++) {
        EXPECT_EQ(Hands[Score], Published[Score]) << "score " << Score;
    }

    // A crib loses exactly the four-card flushes whose starter is of another suit:
    // 4 suits x C(13, 4) hands x 39 starters, 4 points each.
    std::map<int, long long> Cribs = Stats("stats --crib");
    EXPECT_EQ(Total(Cribs), 12994800);
    EXPECT_EQ(Points(Hands) - Points(Cribs), 4LL * 4 * 715 * 39);
    EXPECT_EQ(Cribs[29], 4);
    EXPECT_EQ(Cribs[19], 0);
    EXPECT_GT(Cribs[0], Hands[0]);
}

} // namespace
