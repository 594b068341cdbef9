// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// cribtool: the game's own rules answering from the command line.
//   cribtool count [--crib] H1 H2 H3 H4 STARTER
//   cribtool stats [--crib]
//   cribtool keep K1 K2 K3 K4
//   cribtool discard --dealer house|player [--level standard|expert] C1 .. C6
//   cribtool play [--series "C C ..."] [--level standard|expert] [--seed S] [--starter C]
//                 [--seen "C C ..."] C1 [C2 C3 C4]
//   cribtool advise [--dealer player|house] [--tsv] C1 .. C6
//   cribtool duel [--games N] [--seed S] [--jobs J] [--tsv] A B
//   cribtool stats-file [--tsv] FILE
//   cribtool --help, cribtool COMMAND --help, cribtool --version
// Bad input: one line on stderr, exit status 2, nothing on stdout.
#include "core/gamestate.h"
#include "core/options.h"
#include "house/advise.h"
#include "house/expert.h"
#include "house/inseat.h"
#include "house/keep.h"
#include "rules/handscore.h"
#include "textscreens/statistics.h"
#include "tools/cribtool/cardtext.h"
#include "tools/cribtool/duel.h"
#include "tools/cribtool/everyhand.h"
#include "tools/cribtool/stats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A failure that is no fault of the input (a worker could not run): status 1.
struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Quoted in the complaints about a missing or unknown command. A new command goes in here, in Help
// and in the chain of branches in Run; nothing ties the three together.
const char *const Commands = "count, stats, keep, discard, play, advise, duel, stats-file";

// What each command takes and prints, for --help.
struct CommandHelp {
    // Name is compared with the word the user typed, Summary is the command's line in the general
    // help, and Text is printed whole, so it carries its own line breaks.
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
     "usage: cribtool discard --dealer house|player [--level standard|expert]\n"
     "                        C1 C2 C3 C4 C5 C6\n"
     "The two cards the computer lays away to the crib from its six.\n"
     "  --dealer  who deals, and so whose crib it is\n"
     "  --level   the computer's level (standard, the default, or expert: the best\n"
     "            average net of cribtool advise)\n"
     "Prints the two cards.\n"},
    {"play", "the card the computer plays",
     "usage: cribtool play [--series \"C C ...\"] [--level standard|expert] [--seed S]\n"
     "                     [--starter C] [--seen \"C C ...\"] C1 [C2 C3 C4]\n"
     "The card the computer plays from its one to four cards.\n"
     "  --series   the cards of the series so far, in the order played\n"
     "  --level    the computer's level (standard, the default, or expert: a search\n"
     "             over the other side's possible cards, played out to the end)\n"
     "  --seed     expert: the seed of its samples (a whole number, 1 by default)\n"
     "  --starter  expert: the starter card\n"
     "  --seen     expert: the cards both sides laid earlier in this hand's play\n"
     "The expert takes the other side to hold four cards less those it has laid:\n"
     "the cards of the series and --seen beyond the computer's own laid ones.\n"
     "Prints the position of that card among the given ones and the card, or 0 when\n"
     "the computer says go; the expert then prints each card that fits with its\n"
     "value: its average points less the other side's to the end of the play.\n"},
    {"advise", "which two of your six cards to lay away",
     "usage: cribtool advise [--dealer player|house] [--tsv] C1 C2 C3 C4 C5 C6\n"
     "Every way to lay two of your six cards away, best first, with the average count\n"
     "of the four kept over the 46 starters, of the crib over every two cards the other\n"
     "side may add and every starter left, and the net: hand + crib when you deal,\n"
     "hand - crib when the computer deals. The computer's own choice is marked.\n"
     "  --dealer  who deals (player, the default: the crib is yours)\n"
     "  --tsv     tab-separated, for scripts: discard keep hand crib net house\n"
     "Prints a header line and one line each lay-away.\n"},
    {"duel", "whole games between two levels of the computer",
     "usage: cribtool duel [--games N] [--seed S] [--jobs J] [--tsv] A B\n"
     "Plays N whole games to 121 between A and B, each standard (the computer's own\n"
     "rules), expert (the expert level) or exact (the best average lay-away of\n"
     "cribtool advise, the standard play), with the game's own rules and choices;\n"
     "A deals first in even games, B in odd ones. The same seed gives the same games.\n"
     "  --games  how many games (1000 by default)\n"
     "  --seed   the seed of the deals (a whole number, 1 by default)\n"
     "  --jobs   how many processes play them (every usable processor by default)\n"
     "  --tsv    tab-separated, for scripts: one header line and one line each side\n"
     "Prints each side's wins with a 95% Wilson interval and its skunks (games won\n"
     "with the other below 91), its points per hand begun as dealer and as pone in\n"
     "the play (his heels included), the hand and the crib, and the mean and\n"
     "longest time of its decisions (each lay-away and each card). When its\n"
     "processes cannot be started: one line on stderr, exit status 1.\n"},
    {"stats-file", "a player's record kept by the game",
     "usage: cribtool stats-file [--tsv] FILE\n"
     "The statistics file the game keeps (StatsC.dat beside the top-ten table), as the\n"
     "STATISTICS screen shows it: a page a level.\n"
     "  --tsv  tab-separated, for scripts: level item value, one line each item of the\n"
     "         file (cards by name; the gaps in 1/45540 points)\n"
     "A file that is damaged or of another version is refused (exit status 2).\n"},
};

// Builds the command list from the Help table, so a new entry there shows up here without a
// change.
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

// Looks at every word, not just the one after the command, so --help wins over missing cards or
// bad options: Run asks this before it splits the words.
bool AsksForHelp(const std::vector<std::string> &Args) {
    return std::find(Args.begin(), Args.end(), "--help") != Args.end();
}

std::string HelpFor(const std::string &Command) {
    for (const CommandHelp &h : Help) {
        if (Command == h.Name) {
            return h.Text;
        }
    }
    // Reached when --help comes with a first word that is no command, as in "cribtool foo --help";
    // the complaint is the same as the one at the end of Run.
    throw InputError("unknown command \"" + Shortened(Command) + "\" (" + Commands + ")");
}

// The words after the command: its options (flags map to "") and the cards.
struct Words {
    // Keys keep their leading dashes, as in "--seed". Cards holds whatever words are no options:
    // for duel these are the two levels, for stats-file the file name.
    std::map<std::string, std::string> Options;
    std::vector<std::string> Cards;
    // Asks for the key and not the value, since a flag that was given is stored with an empty
    // value.
    bool Has(const std::string &Option) const {
        return Options.count(Option) != 0;
    }
};

// Sorts the words after the command into options and the rest. Flags stand alone and Valued
// options take the next word; an option in neither set is refused, so each command accepts just
// what Run lists for it. Options and cards may come in any order.
Words Split(const std::string &Command, const std::vector<std::string> &Args,
            const std::set<std::string> &Flags, const std::set<std::string> &Valued) {
    Words Result;
    for (size_t i = 0; i < Args.size(); i++) {
        const std::string &Arg = Args[i];
        // rfind with position 0 tests just the start of the word, so this reads "does not begin
        // with --". A word with a single dash therefore counts as a card and is left to the
        // command to refuse.
        if (Arg.rfind("--", 0) != 0) {
            Result.Cards.push_back(Arg);
        } else if (Flags.count(Arg)) {
            Result.Options[Arg] = "";
        } else if (Valued.count(Arg)) {
            // Must come before Args[++i] below, which would otherwise read past the last word.
            if (i + 1 == Args.size()) {
                throw InputError(Arg + " needs a value");
            }
            // A repeated valued option is refused, as one value would silently replace the other;
            // a repeated flag changes nothing and passes.
            if (Result.Has(Arg)) {
                throw InputError(Arg + " is given twice");
            }
            // The next word is taken whatever it looks like, even with leading dashes, and ++i
            // keeps the loop from seeing it again. A list such as --series "5H TC" is one word
            // here and is cut up later by WordsOf.
            Result.Options[Arg] = Args[++i];
        } else {
            throw InputError("unknown option " + Shortened(Arg) + " for " + Command);
        }
    }
    return Result;
}

// Least and Most are both allowed. The commands call this after ParseCards, so a word that is no
// card, or a card given twice, is reported before a wrong number of cards.
void RequireCards(const std::string &Command, size_t Given, size_t Least, size_t Most,
                  const std::string &What) {
    if (Given < Least || Given > Most) {
        throw InputError(Command + " needs " + What + ", got " + std::to_string(Given) +
                         (Given == 1 ? " card" : " cards"));
    }
}

// Works through the game's global state: it puts the cards where the scoring code looks for them,
// calls FindScore once, and then reads the total and the arrays of scoring cards back from the
// globals.
std::string Count(const Words &Input) {
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("count", Cards.size(), 5, 5, "5 cards (four in hand, then the starter)");
    const bool Crib = Input.Has("--crib");
    // The crib and the house's hand have arrays of their own, and the choice made here has to
    // match the argument of FindScore and the result arrays read below.
    int *Hand = Crib ? CribCards : HouseCards;
    for (int i = 1; i <= 4; i++) {
        // The game's card arrays start at position 1, the vector at 0.
        Hand[i] = Cards[i - 1];
    }
    (Crib ? NumCribCards : NumHouseCards) = 4;
    StarterCard = Cards[4];
    // The total is read from HTotScore after scoring, for the crib as well as for the hand,
    // because the crib is set up as the house's. It starts from zero so that it is this count
    // alone.
    HTotScore = HOldTotScore = 0;
    H1GameHole = H2GameHole = 1;
    HouseDeals = 1; // the crib is then the house's
    PlayerDeals = 0;

    // 2 scores the crib and 1 the house's hand, the same numbers that Stats hands to
    // CountEveryHand. All the globals above must be set before this call.
    FindScore(Crib ? 2 : 1);

    const int *Fifteens = Crib ? CFifteenArray : HFifteenArray;
    const int *Pairs = Crib ? CPairArray : HPairArray;
    const int *Run = Crib ? CStraightArray : HStraightArray;
    const int *Flush = Crib ? CFlushArray : HFlushArray;
    // Unlike the pointers above, this copies a value, so it has to come after FindScore.
    const int NOBS = Crib ? CNOBS : HNOBS;
    std::ostringstream Out;
    Out << HTotScore << "\n";
    Out << "fifteens:" << CardList(Fifteens, Crib ? CNum15Entries : HNum15Entries) << "\n";
    // The number of pairs is doubled because each pair takes two positions in the array: three
    // pairs are 6 cards. The other lists pass their count as it stands.
    Out << "pairs:" << CardList(Pairs, 2 * (Crib ? CNumPairs : HNumPairs)) << "\n";
    Out << "run:" << CardList(Run, Crib ? CStraightLen : HStraightLen) << "\n";
    Out << "flush:" << CardList(Flush, Crib ? CFlushLen : HFlushLen) << "\n";
    // NOBS holds a card code, or 0 when nothing scored. CardText must not get the 0, as codes
    // begin at 1.
    Out << "nobs:" << (NOBS ? " " + CardText(NOBS) : "") << "\n";
    return Out.str();
}

// The position in Counts is the score itself, so the loop prints the lines in rising order of
// score.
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
    // Position 0 is a filler, as the cards are expected from position 1. The size check above has
    // to come first, since four elements are read here without a test.
    int TempArray[5] = {0, Cards[0], Cards[1], Cards[2], Cards[3]};
    int LayScore = 0;
    FindtLayScore(TempArray, &LayScore);
    return std::to_string(LayScore) + "\n";
}

// --level: standard (the default) or expert, by the game's own names of its levels.
bool IsExpert(const Words &Input) {
    auto Given = Input.Options.find("--level");
    // Without --level the answer is standard, and LevelNamed is not asked.
    if (Given == Input.Options.end()) {
        return false;
    }
    Level Of = Level::Standard;
    // LevelNamed reports through its result whether the name is known and through Of which level
    // it is. The complaint takes the accepted names from LevelNames, so it follows the game's own
    // list.
    if (!LevelNamed(Given->second.c_str(), &Of)) {
        throw InputError(std::string("--level takes ") + LevelNames() + ", not " +
                         Shortened(Given->second));
    }
    return Of == Level::Expert;
}

// A whole number for Option, at least Least; Default when it is not given.
long long WholeNumber(const Words &Input, const std::string &Option, long long Least,
                      long long Default) {
    auto Given = Input.Options.find(Option);
    if (Given == Input.Options.end()) {
        return Default;
    }
    const std::string &Text = Given->second;
    long long Value = 0;
    // Digits alone are accepted: no sign, blank or point. The test for empty text is needed
    // because all_of is true for an empty range. Eighteen digits are at most 999999999999999999,
    // which fits a long long, so stoll below cannot overflow.
    bool Good = !Text.empty() && Text.size() <= 18 &&
                std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (Good) {
        Value = std::stoll(Text);
    }
    // Value is still 0 when the text was bad, so Good is tested too: with Least 0 the comparison
    // alone would let bad text through as 0. Default is returned earlier and is not compared with
    // Least.
    if (!Good || Value < Least) {
        throw InputError(Option + " takes a whole number of at least " + std::to_string(Least) +
                         ", not " + Shortened(Text));
    }
    return Value;
}

std::string Discard(const Words &Input) {
    auto Dealer = Input.Options.find("--dealer");
    // Here --dealer has no default, unlike in advise, and a missing one gets the same complaint as
    // a wrong one. It is checked before the cards are read.
    if (Dealer == Input.Options.end() ||
        (Dealer->second != "house" && Dealer->second != "player")) {
        throw InputError("discard needs --dealer house or --dealer player");
    }
    std::vector<int> Used;
    std::vector<int> Cards = ParseCards(Input.Cards, Used);
    RequireCards("discard", Cards.size(), 6, 6, "the house's 6 cards");
    int Six[7] = {0};
    // The six cards go to positions 1 to 6, and position 0 stays 0.
    std::copy(Cards.begin(), Cards.end(), Six + 1);
    // Filled by either of the two functions below, which take the same arguments; the two cards
    // laid away are read from positions 1 and 2.
    int CardsToLayArray[3] = {};
    if (IsExpert(Input)) {
        ExpertLayAway(Six, Dealer->second == "house", CardsToLayArray);
    } else {
        HouseLayAwayFor(Six, Dealer->second == "house", CardsToLayArray);
    }
    return CardText(CardsToLayArray[1]) + " " + CardText(CardsToLayArray[2]) + "\n";
}

// Cuts at any run of white space, so extra blanks do no harm, and empty text gives no words.
// Callers use that to treat a missing option as an empty list.
std::vector<std::string> WordsOf(const std::string &Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Word; In >> Word;) {
        Result.push_back(Word);
    }
    return Result;
}

// The expert's card for the house's cards Hand (positions 1..) in Series, with its view of the
// rest from --starter and --seen.
std::string ExpertPlay(const Words &Input, const std::vector<int> &Hand,
                       const std::vector<int> &Series, std::vector<int> &Used) {
    SeatView View;
    // Hand comes from Play with a filler at position 0, which is not one of the house's cards;
    // hence the - 1 here and the + 1 in the copy below.
    View.NumOwn = static_cast<int>(Hand.size()) - 1;
    std::copy(Hand.begin() + 1, Hand.end(), View.Own + 1);
    // Play has already held series and hand together to 8 cards, and the hand has at least one, so
    // at most 7 cards are copied here.
    std::copy(Series.begin(), Series.end(), View.Series + 1);
    View.NumEntries = static_cast<int>(Series.size());
    for (int Card : Series) {
        View.Count += Convert10ToActualValue(Card);
    }
    if (Input.Has("--starter")) {
        // Used already holds the series and the hand, so a starter that repeats one of them is
        // refused. The value is read as a single card: two cards in one --starter are an error.
        std::vector<int> Starter = ParseCards({Input.Options.at("--starter")}, Used);
        View.Starter = Starter.front();
    }
    std::vector<int> Seen =
        ParseCards(WordsOf(Input.Has("--seen") ? Input.Options.at("--seen") : ""), Used);
    const int Laid = static_cast<int>(Series.size() + Seen.size());
    // The house began with 4 cards, so it has laid 4 less those it still holds, and the remaining
    // laid cards are the other side's. With 2 left and 3 cards in series and --seen: 3 - (4 - 2) =
    // 1. The max covers a user who names fewer laid cards than the house must have played: 1 left
    // and none named would give -3, and is taken as 0.
    const int OtherLaid = std::max(0, Laid - (4 - View.NumOwn));
    // This check comes before the copy into View.Seen and bounds it: with OtherLaid at most 4,
    // series and --seen together hold at most 8 - NumOwn cards, so 7 at the most.
    if (OtherLaid > 4) {
        throw InputError("the series and --seen hold " + std::to_string(Laid) + " cards; with " +
                         std::to_string(View.NumOwn) + " left the house has laid " +
                         std::to_string(4 - View.NumOwn) + ", so the other side " +
                         std::to_string(OtherLaid) + ", more than its 4");
    }
    std::copy(Seen.begin(), Seen.end(), View.Seen + 1);
    View.NumSeen = static_cast<int>(Seen.size());
    // From 4 down to 0; the check above keeps it from going negative.
    View.NumOpponent = 4 - OtherLaid;
    // WholeNumber with a least value of 0 lets no negative number through, so the cast keeps the
    // value.
    const auto Seed = static_cast<std::uint64_t>(WholeNumber(Input, "--seed", 0, 1));
    std::vector<PlayValue> Values = RankExpertPlays(View, Seed);
    // No card that can be played means go, printed as the same 0 that the standard level gives.
    if (Values.empty()) {
        return "0\n";
    }
    // The first entry is the expert's choice. Posn counts from 1 in the order the user gave the
    // cards, which is why View.Own has to keep that order.
    std::string Out =
        std::to_string(Values.front().Posn) + " " + CardText(View.Own[Values.front().Posn]) + "\n";
    for (const PlayValue &Value : Values) {
        char Line[64];
        // The + in the format prints a sign on gains too, so a value of 1.5 reads +1.50.
        std::snprintf(Line, sizeof Line, "%s %+.2f\n", CardText(View.Own[Value.Posn]).c_str(),
                      Value.Value);
        Out += Line;
    }
    return Out;
}

// Reads the series first and then the hand with the same Used, so a card cannot be both laid and
// held. The checks of number and count apply to both levels; after them the standard level answers
// from the globals set here, while the expert gets its own view in ExpertPlay.
std::string Play(const Words &Input) {
    std::vector<int> Used;
    std::vector<int> Series =
        ParseCards(WordsOf(Input.Has("--series") ? Input.Options.at("--series") : ""), Used);
    std::vector<int> Hand = ParseCards(Input.Cards, Used);
    RequireCards("play", Hand.size(), 1, 4, "1 to 4 cards of the house");
    // Comes before the loop that fills CountArray, and so limits what is written there to 7 cards,
    // as the hand has at least one.
    if (Series.size() + Hand.size() > 8) {
        throw InputError("the series and the house's cards make " +
                         std::to_string(Series.size() + Hand.size()) +
                         " cards; the play has only 8");
    }
    NumCountEntries = 0;
    CountTot = 0;
    for (int Card : Series) {
        // The counter is raised before it is used as an index, so the first card lands at position
        // 1.
        CountArray[++NumCountEntries] = Card;
        CountTot += Convert10ToActualValue(Card);
    }
    if (CountTot > 31) {
        throw InputError("the series counts " + std::to_string(CountTot) + ", more than 31");
    }
    // From here on positions in Hand start at 1, matching the numbers the user sees, and 0 is free
    // to mean go. NumHand leaves the filler out.
    Hand.insert(Hand.begin(), 0);
    const int NumHand = static_cast<int>(Hand.size()) - 1;
    if (!IsExpert(Input)) {
        // These options would have no effect at the standard level, so they are refused rather
        // than ignored.
        if (Input.Has("--seed") || Input.Has("--starter") || Input.Has("--seen")) {
            throw InputError("--seed, --starter and --seen are for --level expert");
        }
        const int CardToPlay = HouseCardToPlayFor(Hand.data(), NumHand);
        // 0 means go; the card is then left off, since Hand[0] is the filler and no card code.
        return std::to_string(CardToPlay) + (CardToPlay ? " " + CardText(Hand[CardToPlay]) : "") +
               "\n";
    }
    return ExpertPlay(Input, Hand, Series, Used);
}

// Positions 1..Num of a card array, separated by blanks.
std::string CardWords(const int *Cards, int Num) {
    // Drops the blank that CardList puts before the first card. Num must be at least 1: on an
    // empty string substr(1) throws out_of_range. The callers pass 2 and 4.
    return CardList(Cards, Num).substr(1);
}

std::string AdviceTable(const std::vector<LayAwayValue> &Values, bool UserDeals) {
    std::string Out;
    char Line[128];
    std::snprintf(Line, sizeof Line, "%-7s  %-11s  %6s  %6s  %6s\n", "discard", "keep", "hand",
                  "crib", "net");
    Out += Line;
    for (const LayAwayValue &Value : Values) {
        // Four cards by name take 4 * 2 + 3 = 11 characters, which is the width of the keep
        // column; the widths must stay the same as in the header line above.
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

// The same figures as AdviceTable, with the house's choice as a last column of 1 or 0 instead of
// an arrow, so that each line has six fields.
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
    // A missing --dealer passes, and UserDeals below then takes the player as dealer. A value that
    // is given must be one of the two words.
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

struct Interval {
    double Low, High;
};

// The 95% Wilson interval of Wins out of Games.
Interval Wilson(long long Wins, long long Games) {
    // Games must not be 0, as n is a divisor throughout; Duel asks for at least 1 game.
    const double z = 1.959963984540054, n = static_cast<double>(Games);
    const double p = static_cast<double>(Wins) / n;
    // The centre is drawn from the plain share towards one half, and the more so the fewer the
    // games. For 500 wins in 1000 it stays 0.5 and Half is about 0.031, so the interval is about
    // 0.469 to 0.531.
    const double Centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double Half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {Centre - Half, Centre + Half};
}

// What one side of a duel made: its name and figures, for either output.
struct SideFigures {
    std::string Name;
    long long Wins, Skunks, Decisions;
    double Share, Low, High, MeanMs, MaxMs;
    double PerHand[2][3]; // as dealer, as pone; pegging, hand, crib
};

SideFigures FiguresOf(const DuelTotals &T, int Side, Style S) {
    const Interval Wins = Wilson(T.Wins[Side], T.Games);
    // The values are matched to the fields of SideFigures by position alone, and several
    // neighbours share a type, so a field added or moved there must be moved here too.
    SideFigures F{
        StyleName(S),
        T.Wins[Side],
        T.Skunks[Side],
        T.Decisions[Side],
        static_cast<double>(T.Wins[Side]) / static_cast<double>(T.Games),
        Wins.Low,
        Wins.High,
        T.Decisions[Side] ? 1000 * T.Seconds[Side] / static_cast<double>(T.Decisions[Side]) : 0.0,
        1000 * T.MaxSeconds[Side],
        {}};
    for (int Seat = 0; Seat < 2; Seat++) {
        for (int Of = 0; Of < 3; Of++) {
            // Each seat is divided by its own number of hands, not by the games. A side may not
            // have begun a hand in a seat, in a very short duel for example, and its figures are
            // then 0.
            F.PerHand[Seat][Of] = T.Hands[Side][Seat]
                                      ? static_cast<double>(T.Points[Side][Seat][Of]) /
                                            static_cast<double>(T.Hands[Side][Seat])
                                      : 0.0;
        }
    }
    return F;
}

// Sides holds two entries, A then B. The shares and interval ends are printed as fractions, where
// DuelTable prints per cent.
std::string DuelTsv(const DuelTotals &T, const SideFigures *Sides) {
    std::string Out = "side\tlevel\tgames\twins\tshare\tlow\thigh\tskunks\tdealer_pegging"
                      "\tdealer_hand\tdealer_crib\tpone_pegging\tpone_hand\tdecisions\tmean_ms"
                      "\tmax_ms\n";
    for (int Side = 0; Side < 2; Side++) {
        const SideFigures &F = Sides[Side];
        char Line[256];
        // The order of the values must follow the header above. Pone has no crib column, so
        // PerHand[1][2] is left out.
        std::snprintf(
            Line, sizeof Line,
            "%c\t%s\t%lld\t%lld\t%.4f\t%.4f\t%.4f\t%lld\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%lld"
            "\t%.4f\t%.3f\n",
            Side == 0 ? 'A' : 'B', F.Name.c_str(), T.Games, F.Wins, F.Share, F.Low, F.High,
            F.Skunks, F.PerHand[0][0], F.PerHand[0][1], F.PerHand[0][2], F.PerHand[1][0],
            F.PerHand[1][1], F.Decisions, F.MeanMs, F.MaxMs);
        Out += Line;
    }
    return Out;
}

// The file's own items, one a line after their level, the cards of the best counts by name.
std::string RecordTsv(const Record &Counts) {
    // Goes through the text form of the record and not its fields, so an item added to
    // EncodeRecord appears here by itself, provided it keeps to one line with a name and then its
    // values.
    std::istringstream In(EncodeRecord(Counts));
    std::string Out = "level\titem\tvalue\n", Line, Level;
    std::getline(In, Line); // the heading
    while (std::getline(In, Line)) {
        std::istringstream Words(Line);
        std::string Name, Value, Values;
        Words >> Name;
        // A level line gives no output of its own: it sets the level that stands before each item
        // until the next such line.
        if (Name == "level") {
            Words >> Level;
            continue;
        }
        for (int i = 0; Words >> Value; i++) {
            // In a "best-" item the first value is a number and stays one; the later ones are card
            // codes, with 0 for no card. The values "29 5 0" become "29 5D 0". The test for 0 is
            // needed because CardText has no name for it.
            const bool IsCard = Name.rfind("best-", 0) == 0 && i > 0 && Value != "0";
            Values += (i > 0 ? " " : "") + (IsCard ? CardText(std::stoi(Value)) : Value);
        }
        Out += Level + "\t" + Name + "\t" + Values + "\n";
    }
    return Out;
}

// Three blocks, each with a header and its lines: the results, the points per hand by seat, and
// the decisions. The widths of each header have to agree with those of its lines.
std::string DuelTable(const DuelTotals &T, const SideFigures *Sides) {
    std::string Out = std::to_string(T.Games) + " games\n";
    char Line[256];
    std::snprintf(Line, sizeof Line, "%-12s  %7s  %7s  %-16s  %6s\n", "side", "wins", "share",
                  "95% interval", "skunks");
    Out += Line;
    for (int Side = 0; Side < 2; Side++) {
        const SideFigures &F = Sides[Side];
        std::snprintf(Line, sizeof Line, "%c %-10s  %7lld  %6.2f%%  [%5.2f, %5.2f]  %6lld\n",
                      Side == 0 ? 'A' : 'B', F.Name.c_str(), F.Wins, 100 * F.Share, 100 * F.Low,
                      100 * F.High, F.Skunks);
        Out += Line;
    }
    std::snprintf(Line, sizeof Line, "%-12s  %-6s  %7s  %6s  %6s\n", "per hand", "seat", "pegging",
                  "hand", "crib");
    Out += Line;
    for (int Side = 0; Side < 2; Side++) {
        for (int Seat = 0; Seat < 2; Seat++) {
            const double *P = Sides[Side].PerHand[Seat];
            std::snprintf(Line, sizeof Line, "%c %-10s  %-6s  %7.2f  %6.2f  %6.2f\n",
                          Side == 0 ? 'A' : 'B', Sides[Side].Name.c_str(),
                          Seat == 0 ? "dealer" : "pone", P[0], P[1], P[2]);
            Out += Line;
        }
    }
    std::snprintf(Line, sizeof Line, "%-12s  %9s  %8s  %8s\n", "decisions", "count", "mean ms",
                  "max ms");
    Out += Line;
    for (int Side = 0; Side < 2; Side++) {
        const SideFigures &F = Sides[Side];
        std::snprintf(Line, sizeof Line, "%c %-10s  %9lld  %8.3f  %8.2f\n", Side == 0 ? 'A' : 'B',
                      F.Name.c_str(), F.Decisions, F.MeanMs, F.MaxMs);
        Out += Line;
    }
    return Out;
}

std::string Duel(const Words &Input) {
    // The words without dashes are the names of the two levels here, so they are not passed
    // through ParseCards. The same level may be given twice.
    if (Input.Cards.size() != 2) {
        throw InputError("duel needs two levels (standard, expert or exact), got " +
                         std::to_string(Input.Cards.size()));
    }
    Style Styles[2];
    for (int Side = 0; Side < 2; Side++) {
        if (!StyleNamed(Input.Cards[Side], &Styles[Side])) {
            throw InputError("unknown level \"" + Shortened(Input.Cards[Side]) +
                             "\" (standard, expert or exact)");
        }
    }
    const long long Games = WholeNumber(Input, "--games", 1, 1000);
    const auto Seed = static_cast<std::uint64_t>(WholeNumber(Input, "--seed", 0, 1));
    const long long Jobs =
        std::min<long long>(WholeNumber(Input, "--jobs", 1, UsableCores()), Games);
    DuelTotals Totals;
    std::string Error;
    // All the input has been checked by now, so a failure here is a RunError and ends with status
    // 1 instead of 2. Totals is read just after a success.
    if (!RunDuel(Styles[0], Styles[1], Seed, Games, static_cast<int>(Jobs), Totals, Error)) {
        throw RunError(Error);
    }
    const SideFigures Sides[2] = {FiguresOf(Totals, 0, Styles[0]), FiguresOf(Totals, 1, Styles[1])};
    return Input.Has("--tsv") ? DuelTsv(Totals, Sides) : DuelTable(Totals, Sides);
}

std::string StatsFile(const Words &Input) {
    if (Input.Cards.size() != 1) {
        throw InputError("stats-file needs one file, got " + std::to_string(Input.Cards.size()));
    }
    const std::string &Name = Input.Cards[0];
    Record Counts;
    const RecordState State = ReadRecordFile(Counts, Name.c_str());
    // Counts is used only once the state is Read; the two other outcomes shown to the user are a
    // damaged file and one that cannot be read.
    if (State != RecordState::Read) {
        throw InputError(Name + (State == RecordState::Damaged ? " is damaged or of another version"
                                                               : " cannot be read"));
    }
    if (Input.Has("--tsv")) {
        return RecordTsv(Counts);
    }
    std::string Out;
    for (Level Which : {Level::Standard, Level::Expert}) {
        // Out is empty just before the first page, so the blank line comes between the pages and
        // not at the top.
        Out += (Out.empty() ? "" : "\n") + LevelName(Which) + " LEVEL\n";
        for (const std::string &Line : DescribeLevel(RecordOf(Counts, Which))) {
            Out += Line + "\n";
        }
    }
    return Out;
}

// Returns the whole output as text or throws; it prints nothing itself. The order of the tests
// matters: --help and --version as first words come first, then --help anywhere, and after that
// the words are split by the options of the command.
std::string Run(const std::vector<std::string> &Args) {
    if (Args.empty()) {
        throw InputError(std::string("no command given (") + Commands + ")");
    }
    const std::string &Command = Args[0];
    if (Command == "--help") {
        return GeneralHelp();
    }
    // CRIBBAGE_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time. With further words --version is not taken here and ends as an unknown command.
    if (Command == "--version" && Args.size() == 1) {
        return "cribtool " CRIBBAGE_VERSION "\n";
    }
    if (AsksForHelp(Args)) {
        return HelpFor(Command);
    }
    const std::vector<std::string> Rest(Args.begin() + 1, Args.end());
    if (Command == "count") {
        // The first set lists the flags and the second the options with a value. An option that a
        // command asks for has to be named here, or Split refuses it.
        return Count(Split(Command, Rest, {"--crib"}, {}));
    }
    if (Command == "stats") {
        return Stats(Split(Command, Rest, {"--crib"}, {}));
    }
    if (Command == "keep") {
        return Keep(Split(Command, Rest, {}, {}));
    }
    if (Command == "discard") {
        return Discard(Split(Command, Rest, {}, {"--dealer", "--level"}));
    }
    if (Command == "play") {
        return Play(
            Split(Command, Rest, {}, {"--series", "--level", "--seed", "--starter", "--seen"}));
    }
    if (Command == "duel") {
        return Duel(Split(Command, Rest, {"--tsv"}, {"--games", "--seed", "--jobs"}));
    }
    if (Command == "advise") {
        return Advise(Split(Command, Rest, {"--tsv"}, {"--dealer"}));
    }
    if (Command == "stats-file") {
        return StatsFile(Split(Command, Rest, {"--tsv"}, {}));
    }
    throw InputError("unknown command \"" + Shortened(Command) + "\" (" + Commands + ")");
}

} // namespace

int main(int argc, char **argv) {
    try {
        // The output is complete before any of it is written, so an error found halfway leaves
        // stdout empty.
        std::string Output = Run(std::vector<std::string>(argv + 1, argv + argc));
        std::fputs(Output.c_str(), stdout);
        return 0;
    } catch (const InputError &Error) {
        std::fprintf(stderr, "cribtool: %s\n", Error.what());
        return 2;
    } catch (const RunError &Error) {
        std::fprintf(stderr, "cribtool: %s\n", Error.what());
        return 1;
    }
}
