// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The hint at the table against `cribtool advise` run as a user runs it: H during the lay-away
// frames the two cards of advise's first row, for either dealer.
#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "player/hint.h"
#include "player/layaway.h"
#include "player/rearrange.h"
#include "tests/support/cardnames.h"
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The discard of the first row of `cribtool advise --tsv`.
std::string AdvisedDiscard(const std::string &Dealer, const std::string &Six) {
    FILE *Pipe = popen(
        ("'" + std::string(CRIBTOOL) + "' advise --tsv --dealer " + Dealer + " " + Six).c_str(),
        "r");
    if (Pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << CRIBTOOL;
        return "";
    }
    std::string Out;
    char Buffer[4096];
    for (size_t n; (n = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;) {
        Out.append(Buffer, n);
    }
    EXPECT_EQ(pclose(Pipe), 0) << Out;
    const size_t Row = Out.find('\n') + 1;
    return Out.substr(Row, Out.find('\t', Row) - Row);
}

struct LeftTheWait {};

// The cards framed in the fan after H at the first wait of the player's lay-away.
std::string HintedCards(const std::string &Dealer, const std::string &Six) {
    NumPlayerCards = Put(PlayerCards, Six);
    ShowCards(XPlayerB, YPlayerB, PlayerCards, NumPlayerCards);
    InitCardPosn();
    NumCribCards = Put(CribCards, "KD KH"); // the house's two, not among the six
    PlayerDeals = Dealer == "player";
    HouseDeals = Dealer == "house";
    int Reads = 0;
    std::string Framed;
    headless::SetPollCallback([&] {
        if (!headless::AtMouseRead()) {
            return;
        }
        if (++Reads == 1) {
            headless::QueueKey(headless::NowMs(), 'H');
            return;
        }
        if (Reads < 4) {
            return; // the key is taken at a later sample
        }
        for (int k = 1; k <= NumPlayerCards; k++) {
            const Rectangle R = CardPosn(k);
            if (getpixel(R.XB, R.YB + 60) == HintColor) {
                Framed += (Framed.empty() ? "" : " ") + Name(PlayerCards[k]);
            }
        }
        throw LeftTheWait{};
    });
    try {
        DoLayAwayP();
        ADD_FAILURE() << "the lay-away ended without a key";
    } catch (const LeftTheWait &) {
    }
    headless::SetPollCallback(nullptr);
    EndHint();
    return Framed;
}

TEST(Hint, FramesTheFirstRowOfCribtoolAdviseForEitherDealer) {
    headless::Reset();
    const support::RunFolder Folder;
    InitializeDriver();
    InitGlobalVbles();
    support::LayTable("CRDDKCRI.dat");
    const char *const Deals[] = {"5D 5H JC TS 2D 9C", "2D 4H 6S 8C TD QH", "AD 2D 7H 7S QC KC",
                                 "3C 5C 4C QH QS TC", "8H 9S 5C 7S 6S JD", "AS 3S 5S 7S 9S JS",
                                 "4D 4H 4S 6C 6D 2H", "QC JC TC 9H 3D AH"};
    for (const char *Six : Deals) {
        for (const std::string Dealer : {"player", "house"}) {
            SCOPED_TRACE(std::string(Six) + ", " + Dealer + " deals");
            const std::string Advised = AdvisedDiscard(Dealer, Six);
            ASSERT_EQ(Advised.size(), 5u) << "no first row";
            EXPECT_EQ(HintedCards(Dealer, Six), Advised);
        }
    }
    support::ReleaseProgramResources();
    closegraph();
}

} // namespace
