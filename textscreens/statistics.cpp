// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreens/statistics.h"

#include "house/advise.h"
#include "platform/console.h"
#include "textscreens/textscreen.h"
#include "textscreens/topten.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Shows the counts a page at a time and acts on keys until Enter comes. Each pass of the loop in
// ShowStatistics reads the record file again, draws the page for the state that read returned,
// then waits for one key, so a restart shows up on the next pass. The outcome of a restart travels
// back as a notice, which takes the place of the key line for one page. The text of a level's page
// is built apart from the drawing, so it can be had without a screen.
constexpr int TitleRow = 6, FirstLine = 9, KeysRow = 21, FirstColumn = 23, CentreColumn = 41;

std::string Format(const char *Pattern, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char *Pattern, ...) {
    char Text[128];
    va_list Args;
    va_start(Args, Pattern);
    // Text longer than 127 characters is cut here, not written past the buffer.
    std::vsnprintf(Text, sizeof Text, Pattern, Args);
    va_end(Args);
    return Text;
}

// %lld needs exactly long long, and std::int64_t may be another type of the same size.
long long Whole(std::int64_t Value) {
    return static_cast<long long>(Value);
}

// Points over so many, with two decimals; a dash before the first.
std::string Average(std::int64_t Points, std::int64_t Over) {
    return Over > 0 ? Format("%.2f", static_cast<double>(Points) / static_cast<double>(Over)) : "-";
}

// Rounds to the nearest percent, halves up, in integers: 1 of 8 gives (200 + 8) / 16 = 13. The
// parameter hides the function Whole, hence the cast written out.
std::string Share(std::int64_t Part, std::int64_t Whole) {
    return Whole > 0 ? Format("%lld%%", static_cast<long long>((200 * Part + Whole) / (2 * Whole)))
                     : "-";
}

std::string Best(const char *What, const BestCount &Count) {
    // Only a negative count shows as a dash; 0 points is a result and is printed with its cards.
    if (Count.Points < 0) {
        return Format("%s   -", What);
    }
    std::string Cards;
    for (int i = 0; i < 4; i++) {
        Cards += CardName(Count.Cards[i]) + " ";
    }
    // With "Best hand" in front this comes to 9 + 1 + 3 + 2 + 12 + 8 + 2 = 37 characters, the full
    // StatisticsLineWidth.
    return Format("%s %3d  %sstarter %s", What, Count.Points, Cards.c_str(),
                  CardName(Count.Cards[4]).c_str());
}

std::int64_t Sum(const std::vector<std::int64_t> &Values) {
    std::int64_t Total = 0;
    for (std::int64_t Value : Values) {
        Total += Value;
    }
    return Total;
}

void Centre(int Row, const std::string &Text) {
    // Ten characters start at column 36 and end at 45.
    gotoxy(CentreColumn - static_cast<int>(Text.size()) / 2, Row);
    cprintf("%s", Text.c_str());
}

void Write(int Row, const std::string &Text) {
    gotoxy(FirstColumn, Row);
    // Columns 23 to 59 at most, so a long line can't run over the side of the frame.
    cprintf("%s", Text.substr(0, StatisticsLineWidth).c_str());
}

// The page of one level, or of a file that holds no record (Which is then of no matter).
void DrawPage(RecordState State, const Record &Counts, Level Which, const std::string &Notice) {
    clrscr();
    DrawTextFrame(20, 3, 40, 18, WhiteOnRed);
    Centre(TitleRow, "STATISTICS");
    std::vector<std::string> Lines;
    std::string Keys = "R: start the counts again";
    if (State == RecordState::Read) {
        Centre(TitleRow + 1, LevelName(Which) + " LEVEL");
        Lines = DescribeLevel(RecordOf(Counts, Which));
        Keys = "<PgDn> <PgUp> level, R start again";
    } else if (State == RecordState::Damaged) {
        Lines = {std::string(StatisticsFile) + " is damaged, or was",
                 "made by another version.",
                 "",
                 "It is left as it is, and no game",
                 "is counted until the counts",
                 "are started again."};
    } else {
        Lines = {std::string(StatisticsFile) + " cannot be opened", "(the reason is on stderr).",
                 "", "No game is counted until it", "can be read and written."};
        Keys = "";
    }
    // The eleven lines of a level fill rows 9 to 19; a twelfth would meet the quit text on row 20.
    for (size_t i = 0; i < Lines.size(); i++) {
        Write(FirstLine + static_cast<int>(i), Lines[i]);
    }
    Centre(KeysRow, Notice.empty() ? Keys : Notice);
    gotoxy(33, 20);
    cprintf("Press <cr> to quit");
}

// Letter must be a capital; its small form matches too.
bool IsKey(int Key, char Letter) {
    return Key == Letter || Key == Letter - 'A' + 'a';
}

// The question first; Y starts the counts of the level again (all of them in a damaged file).
std::string AskToRestart(RecordState State, Level Which) {
    const std::string Counts = State == RecordState::Read ? "the " + LevelName(Which) : "all the";
    // Blanks the whole width first, as a shorter question would leave the ends of the old text
    // standing.
    Centre(KeysRow, std::string(StatisticsLineWidth, ' '));
    Centre(KeysRow, "Start " + Counts + " counts again? Y/N");
    gotoxy(40, 20);
    // Anything but Y means no, including Enter, Esc and a tap above the bottom quarter.
    if (!IsKey(GetTextScreenKey(false, false, {'Y', "yes", "no"}), 'Y')) {
        return "";
    }
    return RestartRecordFile(Which) == RecordState::Read ? "The counts start again."
                                                         : "They could not be written.";
}

} // namespace

std::string LevelName(Level Which) {
    std::string Name = PartOf(Which).Name;
    for (char &c : Name) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return Name;
}

std::string CardName(int Card) {
    static const char Ranks[] = "A23456789TJQK", Suits[] = "DHSC";
    if (Card < 1 || Card > 52) {
        return "?";
    }
    // Thirteen cards to a suit, counted from 1: card 18 has rank index 17 % 13 = 4 and suit index
    // 17 / 13 = 1, so "5H".
    return {Ranks[(Card - 1) % 13], Suits[(Card - 1) / 13]};
}

std::vector<std::string> DescribeLevel(const LevelRecord &C) {
    // The counts in the next three table lines all end at character 17 (6 + 11, 11 + 6, 9 + 8),
    // which keeps the averages in columns.
    const std::int64_t Hands = C.DealerHands + C.PoneHands;
    return {
        Format("Games played %4lld  won %lld  lost %lld", Whole(C.Games), Whole(C.Won),
               Whole(C.Lost)),
        Format("Win share %7s  abandoned %lld", Share(C.Won, C.Games).c_str(), Whole(C.Abandoned)),
        Format("Wins in a row %3lld  longest %lld", Whole(C.Run), Whole(C.LongestRun)),
        Format("Skunks given %4lld  taken %lld", Whole(C.SkunksGiven), Whole(C.SkunksTaken)),
        Format("Hands %11lld %5s %6s %5s", Whole(Hands), "peg", "hand", "crib"),
        Format(" as dealer %6lld %5s %6s %5s", Whole(C.DealerHands),
               Average(C.DealerPegging, C.DealerHands).c_str(),
               Average(C.DealerHand, C.DealerHands).c_str(),
               Average(C.DealerCrib, C.DealerHands).c_str()),
        Format(" as pone %8lld %5s %6s", Whole(C.PoneHands),
               Average(C.PonePegging, C.PoneHands).c_str(),
               Average(C.PoneHand, C.PoneHands).c_str()),
        Best("Best hand", C.BestHand),
        Best("Best crib", C.BestCrib),
        Format("Most pegged in one play %lld", Whole(C.BestPegging)),
        Format("Lay-aways gave up %s, last %d %s",
               Average(C.GapTotal, C.LayAways * NumCribs).c_str(),
               static_cast<int>(C.RecentGaps.size()),
               Average(Sum(C.RecentGaps), static_cast<std::int64_t>(C.RecentGaps.size()) * NumCribs)
                   .c_str()),
    };
}

void ShowStatistics() {
    Level Which = ThisSession.level;
    std::string Notice;
    for (;;) {
        Record Counts;
        const RecordState State = ReadRecordFile(Counts);
        const bool Paged = State == RecordState::Read;
        DrawPage(State, Counts, Which, Notice);
        // Already drawn, so it must not come back on the next pass.
        Notice.clear();
        gotoxy(40, 20);
        // Both stay false without a readable record, so paging keys then do nothing but redraw.
        const bool Before = Paged && Which == Level::Expert,
                   After = Paged && Which == Level::Standard;
        // A damaged file can still be started again; with one that cannot be opened, key 0 leaves
        // the bottom quarter without a meaning of its own.
        const BottomTap Restart = State != RecordState::CannotOpen
                                      ? BottomTap{'R', "start the counts again"}
                                      : BottomTap{};
        const int Key = GetTextScreenKey(Before, After, Restart);
        if (Key == Enter) {
            return;
        }
        if ((Key == PgUp && Before) || (Key == PgDn && After)) {
            Which = Before ? Level::Standard : Level::Expert;
        } else if (IsKey(Key, 'R') && State != RecordState::CannotOpen) {
            Notice = AskToRestart(State, Which);
        }
    }
}
