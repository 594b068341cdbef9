// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "fixture.h"

#include "core/cycle.h"
#include "core/menu.h"
#include "core/options.h"
#include "platform/system.h"
#include "textscreens/topten.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace playertest;

enum Row { NewGame, Instructions, BigWinners, Sound, Exit, LevelChoice, Statistics };

class Menu : public TableTest {
  protected:
    static std::vector<unsigned char> RowPixels(const Rectangle &Area) {
        std::vector<unsigned char> pixels;
        for (int y = Area.YB; y <= Area.YE; y++) {
            for (int x = Area.XB; x <= Area.XE; x++) {
                pixels.push_back(static_cast<unsigned char>(ColourAt(x, y)));
            }
        }
        return pixels;
    }
    // The menu opened from the MENU button of a wait, over the play area.
    void OpenInGame() {
        Table = Screen();
        Run(MenuAction);
    }
    Point RowAt(int Row) const {
        return MenuRowPoint(XPlayB, YPlayB + 17, Row);
    }
    std::vector<unsigned char> Table;
};

TEST_F(Menu, SoundOnOffTogglesAndTheMenuButtonPutsBackTheExactPixels) {
    // Something on the table under the menu.
    SetSeries({CardOf(5, Hearts), CardOf(10, Spades), CardOf(2, Clubs)});
    std::vector<int> tones;
    std::vector<std::pair<unsigned long, int>> row; // the colour of the row over time
    // Samples one pixel just inside the corner of the SOUND ON/OFF row, with the time, so that the
    // length of its flash can be measured afterwards.
    Clicks.Observer = [&row] {
        row.push_back(
            {headless::NowMs(), ColourAt(XPlayB + 2, YPlayB + 17 + 3 * MenuDivision + 2)});
    };
    // The sound is still on here. Clearing the samples leaves only what follows the first click,
    // which is the flash to be measured.
    Clicks.Add(RowAt(Sound), "SOUND ON/OFF", [&row] {
        EXPECT_EQ(Tone, 2200);
        row.clear();
    });
    Clicks.Add(RowAt(Sound), "SOUND ON/OFF again", [&tones, &row] {
        tones.push_back(Tone);
        // The first yellow sample and its neighbour bound the flash: they must lie 300 ms apart,
        // with the row back in ScreenColor at the second. The check for a neighbour keeps
        // yellow[1] inside the vector.
        auto yellow = std::find_if(row.begin(), row.end(), [](auto r) { return r.second == 14; });
        ASSERT_TRUE(yellow != row.end() && yellow + 1 != row.end()) << "the row never flashed";
        EXPECT_EQ(yellow[1].first - yellow[0].first, 300u);
        EXPECT_EQ(yellow[1].second, ScreenColor);
        EXPECT_EQ(row.back().second, ScreenColor);
    });
    Clicks.Add(
        RowAt(NewGame), "NEW GAME with the right button", [&tones] { tones.push_back(Tone); }, 2);
    // Inside the open menu the right button closes it too, although LiveButtons does not open the
    // menu for a right click.
    Clicks.Add(
        ButtonPoint(MenuButton), "MENU with the right button closes it",
        [] { EXPECT_EQ(NewSession, 0); }, 2);
    OpenInGame();
    // Read after each of the two clicks: the first turned the tone off, the second brought 2200
    // back.
    EXPECT_EQ(tones, (std::vector<int>{0, 2200}));
    EXPECT_EQ(NewSession, 0);
    EXPECT_EQ(TempBuf, nullptr);
    EXPECT_TRUE(Screen() == Table) << "closing the menu did not restore the table";
}

TEST_F(Menu, ReopenedMenusHoldOneSavedAreaAndRestoreTheTable) {
    for (int i = 0; i < 3; i++) {
        Clicks.Add(ButtonPoint(MenuButton), "MENU closes it", [] { EXPECT_NE(TempBuf, nullptr); });
        OpenInGame();
        EXPECT_EQ(TempBuf, nullptr);
        EXPECT_TRUE(Screen() == Table) << "round " << i;
    }
}

TEST_F(Menu, OnTheTitlePageTheMenuButtonPlaceOnlyRedrawsTheMenu) {
    // Tells the menu that no table lies beneath it, so the MENU place must not close it.
    InGame = 0;
    const int XTitle = xr + 268, YTitle = yr + 350;
    auto page = std::make_shared<std::vector<unsigned char>>();
    Clicks.Add(ButtonPoint(MenuButton), "the place of MENU", [page] { *page = Screen(); });
    // This click is still served, which shows that the one before did not end the menu.
    Clicks.Add(MenuRowPoint(XTitle, YTitle, NewGame), "NEW GAME", [page] {
        EXPECT_TRUE(Screen() == *page) << "something but the menu was drawn";
        EXPECT_NE(TempBuf, nullptr);
    });
    Run([=] { DisplayMenu(XTitle, YTitle); });
    EXPECT_EQ(NewSession, 1);
    EXPECT_EQ(ColourAt(XTitle + 2, YTitle + 2), 14) << "NEW GAME highlighted";
}

TEST_F(Menu, AfterATextScreenTheTableIsGivenUpForTheTitlePage) {
    for (int TextRow : {Instructions, BigWinners, Statistics}) {
        SCOPED_TRACE(TextRow);
        InGame = 1;
        NewSession = 0;
        DisplayCribbageScreen();
        Clicks.Add(RowAt(TextRow), "a text screen",
                   [] { headless::QueueKey(headless::NowMs(), 13); });
        Clicks.Add(ButtonPoint(MenuButton), "the MENU place now only redraws the menu", [] {
            EXPECT_TRUE(headless::InGraphicsMode());
            EXPECT_EQ(InGame, 0);
            EXPECT_EQ(headless::MouseHideCounter(), 0);
        });
        Clicks.Add(MenuRowPoint(xr + 268, yr + 350, NewGame), "NEW GAME", [] {
            EXPECT_FALSE(ButtonShownPressed(MenuButton)) << "no MENU button on the title page";
        });
        OpenInGame();
        EXPECT_EQ(NewSession, 1);
        EXPECT_EQ(ColourAt(xr, yr), 7) << "the frame of the page";
        EXPECT_EQ(ColourAt(XPlayB + 90, YPlayB + 8), ScreenColor) << "the play box is gone";
        EXPECT_EQ(ColourAt(xr + 268, yr + 350), 9) << "the menu box at its title page place";
        headless::SavePng((ArtifactsDir() / "menu-after-text-screen.png").string());
        free(TempBuf);
        TempBuf = nullptr;
    }
}

// T, the STATISTICS row's key, shows the statistics as a click on the row does.
TEST_F(Menu, TheStatisticsKeyShowsTheStatisticsScreen) {
    InGame = 1;
    NewSession = 0;
    DisplayCribbageScreen();
    bool Shown = false; // the STATISTICS screen, seen at a poll in text mode
    Clicks.Observer = [&Shown] {
        std::string Screen;
        for (int i = 0; i < TextColumns * TextRows; i++) {
            Screen += static_cast<char>(TextScreen()[i].character);
        }
        Shown = Shown ||
                (!headless::InGraphicsMode() && Screen.find("STATISTICS") != std::string::npos &&
                 Screen.find("STANDARD LEVEL") != std::string::npos);
    };
    Clicks.Keys({'t', 13}, "T, then Enter on the statistics");
    Clicks.Add(MenuRowPoint(xr + 268, yr + 350, NewGame), "NEW GAME");
    OpenInGame();
    EXPECT_EQ(NewSession, 1);
    EXPECT_TRUE(Shown) << "no STATISTICS screen";
    EXPECT_EQ(InGame, 0) << "the game in progress is given up, as for the other text screens";
    free(TempBuf);
    TempBuf = nullptr;
}

constexpr int Extended = 0, UpScan = 72, DownScan = 80, EnterKey = 13;
constexpr int BottomRow = Statistics; // the last row of the menu

// The keys that move the highlight down from no row onto Row.
std::vector<int> DownTo(int Row) {
    std::vector<int> Keys;
    for (int r = 0; r <= Row; r++) {
        Keys.insert(Keys.end(), {Extended, DownScan});
    }
    return Keys;
}

// Which rows of the menu show the yellow highlight.
std::vector<int> HighlightedRows(int XMenu, int YMenu) {
    std::vector<int> Rows;
    for (int Row = NewGame; Row <= BottomRow; Row++) {
        if (ColourAt(XMenu + 2, YMenu + Row * MenuDivision + 2) == 14) {
            Rows.push_back(Row);
        }
    }
    return Rows;
}

// Up from NEW GAME goes round to the bottom row; up again reaches EXIT GAME, which Enter then
// chooses.
TEST_F(Menu, UpFromNewGameWrapsToTheBottomRow) {
    std::vector<int> Keys = DownTo(NewGame);
    Keys.insert(Keys.end(), {Extended, UpScan});
    Clicks.Keys(Keys, "down onto NEW GAME, then up");
    std::vector<int> UpTo = {};
    for (int Row = BottomRow; Row > Exit; Row--) {
        UpTo.insert(UpTo.end(), {Extended, UpScan});
    }
    UpTo.push_back(EnterKey);
    Clicks.Keys(UpTo, "up onto EXIT GAME, Enter", [] {
        EXPECT_EQ(HighlightedRows(XPlayB, YPlayB + 17), std::vector<int>{BottomRow});
    });
    int Status = -1;
    try {
        OpenInGame();
    } catch (const sys::ProgramExit &end) {
        Status = end.status;
    }
    EXPECT_EQ(Status, 0) << "Enter chose EXIT GAME";
}

// Enter on the highlighted SOUND ON/OFF switches the sound, and the row is highlighted again
// afterwards: a second Enter switches it back.
TEST_F(Menu, TheHighlightComesBackToSoundOnOffAfterEnter) {
    const int Before = Tone;
    std::vector<int> Keys = DownTo(Sound);
    Keys.push_back(EnterKey);
    Clicks.Keys(Keys, "down onto SOUND ON/OFF, Enter");
    Clicks.Keys({EnterKey}, "Enter again", [Before] {
        EXPECT_NE(Tone, Before) << "the sound was switched";
        EXPECT_EQ(HighlightedRows(XPlayB, YPlayB + 17), std::vector<int>{Sound});
    });
    Clicks.Keys({'M'}, "M closes the menu", [Before] { EXPECT_EQ(Tone, Before); });
    OpenInGame();
    EXPECT_TRUE(Screen() == Table) << "closing the menu did not restore the table";
}

// A text screen closes the menu: the menu shown after it has no row highlighted, and the first
// Down reaches its top row, NEW GAME, again.
TEST_F(Menu, TheHighlightStartsOverAfterATextScreen) {
    std::vector<int> Keys = DownTo(BigWinners);
    Keys.push_back(EnterKey);
    bool Left = false;
    Clicks.Observer = [&Left] {
        if (!headless::InGraphicsMode() && !Left) {
            Left = true;
            headless::QueueKey(headless::NowMs(), EnterKey); // leaves the top ten
        }
    };
    Clicks.Keys(Keys, "down onto BIG WINNERS, Enter");
    Clicks.Keys({Extended, DownScan, EnterKey}, "Down and Enter after the text screen", [&Left] {
        EXPECT_TRUE(Left) << "no text screen";
        EXPECT_TRUE(HighlightedRows(xr + 268, yr + 350).empty());
    });
    OpenInGame();
    EXPECT_EQ(NewSession, 1) << "NEW GAME chosen";
    EXPECT_EQ(HighlightedRows(xr + 268, yr + 350), std::vector<int>{NewGame});
    free(TempBuf);
    TempBuf = nullptr;
}

// The wins go to the table of the session's level, whatever level is chosen for the next
// session; the other table is left as it is.
TEST_F(Menu, ExitGameEndsWithStatusZeroAndOffersTheWinsToTheTopTen) {
    struct Case {
        int Wins;
        bool Entered;
        Level Played;
    };
    for (const Case c : {Case{0, false, Level::Standard}, Case{99, true, Level::Standard},
                         Case{99, true, Level::Expert}}) {
        SCOPED_TRACE(std::to_string(c.Wins) + " " + PartOf(c.Played).Name);
        if (!headless::InGraphicsMode()) {
            SetUpTable();
        }
        GamesWon = c.Wins;
        const Level Other = c.Played == Level::Standard ? Level::Expert : Level::Standard;
        ThisSession.level = c.Played;
        GameOptions.level = Other;
        const auto OtherTable = support::ReadBytes(PartOf(Other).TopTen);
        Clicks.Add(RowAt(Exit), "EXIT GAME", [c] {
            if (c.Entered) {
                headless::QueueKeys(headless::NowMs(), "zq\n\n"); // the initials, then the table
            }
        });
        int status = -1;
        try {
            OpenInGame();
        } catch (const sys::ProgramExit &end) {
            status = end.status;
        }
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(headless::InGraphicsMode());
        EXPECT_EQ(infid, nullptr) << "the picture file was not closed";
        std::FILE *f = std::fopen(PartOf(c.Played).TopTen, "rb");
        ASSERT_NE(f, nullptr);
        char first[6] = {};
        ASSERT_EQ(std::fread(first, 1, 6, f), 6u);
        std::fclose(f);
        EXPECT_EQ(std::string(first, 3) == "ZQ ", c.Entered) << std::string(first, 3);
        EXPECT_TRUE(support::ReadBytes(PartOf(Other).TopTen) == OtherTable)
            << "the other level's table changed";
    }
}

// The level row flashes like SOUND ON/OFF and shows the level chosen; the session keeps its
// level until the next NEW GAME, as the message row says, and the choice is kept in the
// settings file. Chosen again, by its key, it shows the standard level as before.
TEST_F(Menu, TheLevelRowSwitchesTheLevelOfTheNextNewGameAndKeepsIt) {
    const Rectangle Area = MenuRowArea(XPlayB, YPlayB + 17, LevelRow);
    const std::vector<unsigned char> TableBeyondMessage =
        ScreenExcept(XMsgB, YMsgB, XBox + BoxWidth, YBox + BoxHt);
    // Each check sees what the choice before it did.
    std::vector<unsigned char> standardRow;
    Clicks.Add(RowAt(LevelChoice), "LVL STANDARD", [&] { standardRow = RowPixels(Area); });
    Clicks.Keys({'l'}, "LVL EXPERT by its key", [&] {
        EXPECT_EQ(GameOptions.level, Level::Expert);
        EXPECT_STREQ(::Menu().Rows[LevelRow].Caption, "LVL EXPERT");
        EXPECT_FALSE(RowPixels(Area) == standardRow) << "the row does not show the level chosen";
        EXPECT_EQ(ColourAt(Area.XB + 2, Area.YB + 2), ScreenColor) << "the flash is not over";
        EXPECT_EQ(MessageColour(), 14) << "no word of the next NEW GAME";
        headless::SavePng((ArtifactsDir() / "menu-level-expert.png").string());
        const auto Kept = support::ReadBytes("OptionsC.dat");
        EXPECT_EQ(std::string(Kept.begin(), Kept.end()), "cribbage options\nlevel expert\n");
    });
    Clicks.Add(ButtonPoint(MenuButton), "MENU closes it", [&] {
        EXPECT_EQ(GameOptions.level, Level::Standard);
        EXPECT_TRUE(RowPixels(Area) == standardRow) << "the row does not show STANDARD again";
    });
    OpenInGame();
    EXPECT_TRUE(ScreenExcept(XMsgB, YMsgB, XBox + BoxWidth, YBox + BoxHt) == TableBeyondMessage)
        << "the table beyond the message row changed";
    const auto Kept = support::ReadBytes("OptionsC.dat");
    EXPECT_EQ(std::string(Kept.begin(), Kept.end()), "cribbage options\nlevel standard\n");

    Clicks.Add(RowAt(LevelChoice), "LVL STANDARD");
    Clicks.Add(RowAt(NewGame), "NEW GAME", [] {
        EXPECT_EQ(GameOptions.level, Level::Expert);
        EXPECT_EQ(ThisSession.level, Level::Standard) << "the session changed its level";
    });
    OpenInGame();
    ResetSessionVbles();
    EXPECT_EQ(ThisSession.level, Level::Expert) << "NEW GAME did not take the level";
}

// Closing the window in a session with wins leaves as EXIT GAME does, so the wins reach the
// initials editor; closing it again there, or without wins, ends at once with status 0.
TEST_F(Menu, ClosingTheWindowOffersTheSessionsWinsToTheTopTen) {
    struct Case {
        const char *Name;
        int Wins;
        const char *Keys; // typed at the initials, then at the table
        bool CloseAgain;  // at the initials editor
        bool Entered;
    };
    const Case cases[] = {
        {"no wins", 0, "", false, false},
        {"wins", 99, "zq\n\n", false, true},
        {"wins, closed again at the initials", 99, "", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh program: old resources are released first, then the simulated
        // machine is reset, then the table is drawn.
        support::ReleaseProgramResources();
        headless::Reset();
        SetUpTable();
        GamesWon = c.Wins;
        const std::vector<unsigned char> before = support::ReadBytes("TopTenC.dat");
        int closes = 0;
        bool initialsShown = false;
        // The first poll closes the window. Later polls watch for the end of graphics mode, which
        // marks the initials editor, and may close the window once more there. The counter goes up
        // before each close, so neither branch can run twice.
        headless::SetPollCallback([&] {
            if (closes == 0) {
                ++closes;
                headless::QueueKeys(headless::NowMs(), c.Keys);
                headless::CloseWindow();
            }
            initialsShown = initialsShown || !headless::InGraphicsMode();
            if (c.CloseAgain && initialsShown && closes == 1) {
                ++closes;
                headless::CloseWindow();
            }
        });
        int status = -1;
        try {
            unsigned int x, y;
            int ButtonPushed;
            // No click is queued, so only closing the window can end this wait.
            WaitForClick(&x, &y, &ButtonPushed);
        } catch (const sys::ProgramExit &end) {
            status = end.status;
        }
        // The callback refers to variables of this round and must be gone before they are.
        headless::SetPollCallback(nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(initialsShown, c.Wins > 0) << "the initials editor";
        const std::vector<unsigned char> after = support::ReadBytes("TopTenC.dat");
        // The whole file is compared, so without an entry not a single byte may differ.
        EXPECT_EQ(after == before, !c.Entered) << "the table changed";
        if (c.Entered) {
            EXPECT_EQ(std::string(after.begin(), after.begin() + 3), "ZQ ");
        }
    }
}

// What every wait of the table hands its click to first: a left click on MENU or SHOW acts and
// is used up, NEW GAME from that menu ends the wait, and any other click is the wait's own.
TEST_F(Menu, LiveButtonsServeMenuAndShowAndLeaveOtherClicksToTheWait) {
    struct Case {
        const char *Name;
        Point At;
        int Buttons;
        std::vector<std::pair<Point, const char *>> Then; // the clicks of the overlay opened
        bool GoesOn;
        int ButtonsLeft;
    };
    const Case cases[] = {
        {"SHOW",
         ButtonPoint(ShowButton),
         1,
         {{ButtonPoint(ShowButton), "SHOW closes it"}},
         true,
         0},
        {"MENU",
         ButtonPoint(MenuButton),
         1,
         {{ButtonPoint(MenuButton), "MENU closes it"}},
         true,
         0},
        {"NEW GAME", ButtonPoint(MenuButton), 1, {{RowAt(NewGame), "NEW GAME"}}, false, 0},
        {"SHOW with the right button", ButtonPoint(ShowButton), 2, {}, true, 2},
        {"MENU with both buttons", ButtonPoint(MenuButton), 3, {}, true, 3},
        {"GO", ButtonPoint(GoButton), 1, {}, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        NewSession = 0;
        // Queued ahead of the call, because LiveButtons itself waits for the clicks of the overlay
        // it opens.
        for (const auto &[at, note] : c.Then) {
            Clicks.Add(at, note, [] { EXPECT_NE(TempBuf, nullptr) << "no overlay open"; });
        }
        const unsigned long Before = headless::NowMs();
        int Buttons = c.Buttons;
        bool GoesOn = true;
        Run([&] { GoesOn = LiveButtons(c.At.x, c.At.y, &Buttons); });
        EXPECT_EQ(GoesOn, c.GoesOn);
        EXPECT_EQ(NewSession, c.GoesOn ? 0 : 1);
        EXPECT_EQ(Buttons, c.ButtonsLeft);
        // Waiting in an overlay takes simulated time, so an unchanged clock proves that none was
        // opened.
        EXPECT_EQ(headless::NowMs() == Before, c.Then.empty()) << "an overlay opened or not";
        if (c.GoesOn) {
            EXPECT_EQ(TempBuf, nullptr) << "the overlay's area was not put back";
        } else {
            ResetScreenNewSession(); // as the main loop does next: the menu's area back
        }
    }
}

} // namespace
