// cribtool: the game's own rules answering from the command line.
//   cribtool count [--crib] H1 H2 H3 H4 STARTER
//   cribtool stats [--crib]
//   cribtool keep K1 K2 K3 K4
//   cribtool discard --dealer house|player C1 .. C6
//   cribtool play [--series "C C ..."] C1 [C2 C3 C4]
//   cribtool advise [--dealer player|house] [--tsv] C1 .. C6
//   cribtool --help, cribtool COMMAND --help, cribtool --version
// Bad input: one line on stderr, exit status 2, nothing on stdout.
#include "core/gamestate.h"
#include "house/advise.h"
#include "house/inseat.h"
#include "house/keep.h"
#include "rules/handscore.h"
#include "tools/cribtool/cardtext.h"
#include "tools/cribtool/stats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char *const Commands = "count, stats, keep, discard, play, advise";

// What each command takes and prints, for --help.
struct CommandHelp {
    const char *Name, *Summary, *Text;
};
const CommandHelp Help[] = {
    {"count", "the show count of a hand and what scored",
     "usage: cribtool count [--crib] H1 H2 H3 H4 STARTER\n"
     "The show count of four cards in hand with the starter, as the game counts it.\n"
     "  --crib  count them as the crib (a flush needs the starter's suit too)\n"
     "Prints the points, then one line each: fifteens, pairs, run, flush and nobs,\n"
     "with the cards of every combination that scored.\n"},
    {"stats", "how many hands make each score",
     "usage: cribtool stats [--crib]\n"
     "Counts every hand of four cards with every starter, on every processor it may\n"
     "use (taskset -c 0 keeps it to one).\n"
     "  --crib  count them as cribs\n"
     "Prints 30 lines \"SCORE HANDS\": how many hands make each score 0 to 29.\n"},
    {"keep", "what four kept cards are worth",
     "usage: cribtool keep K1 K2 K3 K4\n"
     "What the computer holds four kept cards to be worth, before the starter.\n"
     "Prints that value.\n"},
    {"discard", "what the computer lays away",
     "usage: cribtool discard --dealer house|player C1 C2 C3 C4 C5 C6\n"
     "The two cards the computer lays away to the crib from its six.\n"
     "  --dealer  who deals, and so whose crib it is\n"
     "Prints the two cards.\n"},
    {"play", "the card the computer plays",
     "usage: cribtool play [--series \"C C ...\"] C1 [C2 C3 C4]\n"
     "The card the computer plays from its one to four cards.\n"
     "  --series  the cards of the series so far, in the order played\n"
     "Prints the position of that card among the given ones and the card, or 0 when\n"
     "the computer says go.\n"},
    {"advise", "which two of your six cards to lay away",
     "usage: cribtool advise [--dealer player|house] [--tsv] C1 C2 C3 C4 C5 C6\n"
     "Every way to lay two of your six cards away, best first, with the average count\n"
     "of the four kept over the 46 starters, of the crib over every two cards the other\n"
     "side may add and every starter left, and the net: hand + crib when you deal,\n"
     "hand - crib when the computer deals. The computer's own choice is marked.\n"
     "  --dealer  who deals (player, the default: the crib is yours)\n"
     "  --tsv     tab-separated, for scripts: discard keep hand crib net house\n"
     "Prints a header line and one line each lay-away.\n"},
};

std::string GeneralHelp() {
    std::string Text = "usage: cribtool COMMAND [OPTIONS] CARDS\n"
                       "Answers with the cribbage game's own rules. Cards are written rank then\n"
                       "suit (A 2 .. 9 T J Q K, or 10; D H S C), in either case.\n"
                       "Commands:\n";
    for (const CommandHelp &h : Help) {
        Text += "  " + std::string(h.Name) + std::string(10 - std::strlen(h.Name), ' ') +
                h.Summary + "\n";
    }
    return Text + "cribtool COMMAND --help tells more; cribtool --version prints the version.\n"
                  "Bad input: one line on stderr, exit status 2.\n";
}

bool AsksForHelp(const std::vector<std::string> &Args) {
    return std::find(Args.begin(), Args.end(), "--help") != Args.end();
}

std::string HelpFor(const std::string &Command) {
    for (const CommandHelp &h : Help) {
        if (Command == h.Name) {
            return h.Text;
        }
    }
    throw InputError("unknown command \"" + Shortened(Command) + "\" (" + Commands + ")");
}

// The words after the command: its options (flags map to "") and the cards.
struct Words {
    std::map<std::string, std::string> Options;
    std::vector<std::string> Cards;
    bool Has(const std::string &Option) const {
        return Options.count(Option) != 0;
    }
};

Words Split(const std::string &Command, const std::vector<std::string> &Args,
            const std::set<std::string> &Flags, const std::set<std::string> &Valued) {
    Words Result;
    for (size_t i = 0; i < Args.size(); i++) {
        const std::string &Arg = Args[i];
        if (Arg.rfind("--", 0) != 0) {
            Result.Cards.push_back(Arg);
        } else if (Flags.count(Arg)) {
            Result.Options[Arg] = "";
        } else if (Valued.count(Arg)) {
            if (i + 1 == Args.size()) {
                throw InputError(Arg + " needs a value");
            }
            if (Result.Has(Arg)) {
                throw InputError(Arg + " is given twice");
            }
            Result.Options[Arg] = Args[++i];
        } else {
            throw InputError("unknown option " + Shortened(Arg) + " for " + Command);
        }
    }
    return Result;
}

void RequireCards(const std::string &Command, size_t Given, size_t Least, size_t Most,
                  const std::string &What) {
    if (Given < Least || Given > Most) {
        throw InputError(Command + " needs " + What + ", got " + std::to_string(Given) +
                         (Given == 1 ? " card" : " cards"));
    }
}

std::string Count(const Words &Input) {
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("count", Cards.size(), 5, 5, "5 cards (four in hand, then the starter)");
    const bool Crib = Input.Has("--crib");
    int *Hand = Crib ? CribCards : HouseCards;
    for (int i = 1; i <= 4; i++) {
        Hand[i] = Cards[i - 1];
    }
    (Crib ? NumCribCards : NumHouseCards) = 4;
    StarterCard = Cards[4];
    HTotScore = HOldTotScore = 0;
    H1GameHole = H2GameHole = 1;
    HouseDeals = 1; // the crib is then the house's
    PlayerDeals = 0;

    FindScore(Crib ? 2 : 1);

    const int *Fifteens = Crib ? CFifteenArray : HFifteenArray;
    const int *Pairs = Crib ? CPairArray : HPairArray;
    const int *Run = Crib ? CStraightArray : HStraightArray;
    const int *Flush = Crib ? CFlushArray : HFlushArray;
    const int NOBS = Crib ? CNOBS : HNOBS;
    std::ostringstream Out;
    Out << HTotScore << "\n";
    Out << "fifteens:" << CardList(Fifteens, Crib ? CNum15Entries : HNum15Entries) << "\n";
    Out << "pairs:" << CardList(Pairs, 2 * (Crib ? CNumPairs : HNumPairs)) << "\n";
    Out << "run:" << CardList(Run, Crib ? CStraightLen : HStraightLen) << "\n";
    Out << "flush:" << CardList(Flush, Crib ? CFlushLen : HFlushLen) << "\n";
    Out << "nobs:" << (NOBS ? " " + CardText(NOBS) : "") << "\n";
    return Out.str();
}

std::string Stats(const Words &Input) {
    if (!Input.Cards.empty()) {
        throw InputError("stats takes no cards");
    }
    std::ostringstream Out;
    auto Counts = CountEveryHand(Input.Has("--crib") ? 2 : 1);
    for (size_t Score = 0; Score < Counts.size(); Score++) {
        Out << Score << " " << Counts[Score] << "\n";
    }
    return Out.str();
}

std::string Keep(const Words &Input) {
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("keep", Cards.size(), 4, 4, "4 cards");
    int TempArray[5] = {0, Cards[0], Cards[1], Cards[2], Cards[3]};
    int LayScore = 0;
    FindtLayScore(TempArray, &LayScore);
    return std::to_string(LayScore) + "\n";
}

std::string Discard(const Words &Input) {
    auto Dealer = Input.Options.find("--dealer");
    if (Dealer == Input.Options.end() ||
        (Dealer->second != "house" && Dealer->second != "player")) {
        throw InputError("discard needs --dealer house or --dealer player");
    }
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("discard", Cards.size(), 6, 6, "the house's 6 cards");
    int Six[7] = {0};
    std::copy(Cards.begin(), Cards.end(), Six + 1);
    int CardsToLayArray[3] = {};
    HouseLayAwayFor(Six, Dealer->second == "house", CardsToLayArray);
    return CardText(CardsToLayArray[1]) + " " + CardText(CardsToLayArray[2]) + "\n";
}

std::vector<std::string> WordsOf(const std::string &Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Word; In >> Word;) {
        Result.push_back(Word);
    }
    return Result;
}

std::string Play(const Words &Input) {
    std::vector<int> Used;
    std::vector<int> Series =
        ParseCards(WordsOf(Input.Has("--series") ? Input.Options.at("--series") : ""), Used);
    std::vector<int> Hand = ParseCards(Input.Cards, Used);
    RequireCards("play", Hand.size(), 1, 4, "1 to 4 cards of the house");
    if (Series.size() + Hand.size() > 8) {
        throw InputError("the series and the house's cards make " +
                         std::to_string(Series.size() + Hand.size()) +
                         " cards; the play has only 8");
    }
    NumCountEntries = 0;
    CountTot = 0;
    for (int Card : Series) {
        CountArray[++NumCountEntries] = Card;
        CountTot += Convert10ToActualValue(Card);
    }
    if (CountTot > 31) {
        throw InputError("the series counts " + std::to_string(CountTot) + ", more than 31");
    }
    Hand.insert(Hand.begin(), 0);
    const int CardToPlay = HouseCardToPlayFor(Hand.data(), static_cast<int>(Hand.size()) - 1);
    return std::to_string(CardToPlay) + (CardToPlay ? " " + CardText(Hand[CardToPlay]) : "") + "\n";
}

// Positions 1..Num of a card array, separated by blanks.
std::string CardWords(const int *Cards, int Num) {
    return CardList(Cards, Num).substr(1);
}

std::string AdviceTable(const std::vector<LayAwayValue> &Values, bool UserDeals) {
    std::string Out;
    char Line[128];
    std::snprintf(Line, sizeof Line, "%-7s  %-11s  %6s  %6s  %6s\n", "discard", "keep", "hand",
                  "crib", "net");
    Out += Line;
    for (const LayAwayValue &Value : Values) {
        std::snprintf(Line, sizeof Line, "%-7s  %-11s  %6s  %6s  %6s%s\n",
                      CardWords(Value.Discard, 2).c_str(), CardWords(Value.Keep, 4).c_str(),
                      TwoDecimals(Value.HandPoints, NumStarters).c_str(),
                      TwoDecimals(Value.CribPoints, NumCribs).c_str(),
                      TwoDecimals(NetPoints(Value, UserDeals), NumCribs).c_str(),
                      Value.House ? "  <- HOUSE" : "");
        Out += Line;
    }
    return Out;
}

std::string AdviceTsv(const std::vector<LayAwayValue> &Values, bool UserDeals) {
    std::string Out = "discard\tkeep\thand\tcrib\tnet\thouse\n";
    for (const LayAwayValue &Value : Values) {
        Out += CardWords(Value.Discard, 2) + "\t" + CardWords(Value.Keep, 4) + "\t" +
               TwoDecimals(Value.HandPoints, NumStarters) + "\t" +
               TwoDecimals(Value.CribPoints, NumCribs) + "\t" +
               TwoDecimals(NetPoints(Value, UserDeals), NumCribs) + "\t" +
               (Value.House ? "1" : "0") + "\n";
    }
    return Out;
}

std::string Advise(const Words &Input) {
    auto Dealer = Input.Options.find("--dealer");
    if (Dealer != Input.Options.end() && Dealer->second != "house" && Dealer->second != "player") {
        throw InputError("advise takes --dealer player or --dealer house");
    }
    const bool UserDeals = Dealer == Input.Options.end() || Dealer->second == "player";
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("advise", Cards.size(), 6, 6, "your 6 cards");
    int Six[7] = {0};
    std::copy(Cards.begin(), Cards.end(), Six + 1);
    std::vector<LayAwayValue> Values = AdviseLayAway(Six, UserDeals);
    return Input.Has("--tsv") ? AdviceTsv(Values, UserDeals) : AdviceTable(Values, UserDeals);
}

std::string Run(const std::vector<std::string> &Args) {
    if (Args.empty()) {
        throw InputError(std::string("no command given (") + Commands + ")");
    }
    const std::string &Command = Args[0];
    if (Command == "--help") {
        return GeneralHelp();
    }
    if (Command == "--version" && Args.size() == 1) {
        return "cribtool " CRIBBAGE_VERSION "\n";
    }
    if (AsksForHelp(Args)) {
        return HelpFor(Command);
    }
    const std::vector<std::string> Rest(Args.begin() + 1, Args.end());
    if (Command == "count") {
        return Count(Split(Command, Rest, {"--crib"}, {}));
    }
    if (Command == "stats") {
        return Stats(Split(Command, Rest, {"--crib"}, {}));
    }
    if (Command == "keep") {
        return Keep(Split(Command, Rest, {}, {}));
    }
    if (Command == "discard") {
        return Discard(Split(Command, Rest, {}, {"--dealer"}));
    }
    if (Command == "play") {
        return Play(Split(Command, Rest, {}, {"--series"}));
    }
    if (Command == "advise") {
        return Advise(Split(Command, Rest, {"--tsv"}, {"--dealer"}));
    }
    throw InputError("unknown command \"" + Shortened(Command) + "\" (" + Commands + ")");
}

} // namespace

int main(int argc, char **argv) {
    try {
        std::string Output = Run(std::vector<std::string>(argv + 1, argv + argc));
        std::fputs(Output.c_str(), stdout);
        return 0;
    } catch (const InputError &Error) {
        std::fprintf(stderr, "cribtool: %s\n", Error.what());
        return 2;
    }
}
