// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the player chooses and what a session keeps, apart from the game's own globals. Each is a
// small struct with its defaults, reset by assigning a fresh one.

// The HOUSE's strength: the standard rules of its own, or the expert's search.
enum class Level { Standard, Expert };

// The player's choices, kept between runs in the settings file.
struct Options {
    Level level = Level::Standard; // taken at the next NEW GAME
};
extern Options GameOptions;

// What holds for the session in play; NEW GAME takes it from the options.
struct Session {
    Level level = Level::Standard; // the HOUSE's strength in this session
};
extern Session ThisSession;

// Each level's names and records: one line a level.
struct LevelPart {
    Level Of;
    const char *Name;       // on the command line and in the settings file
    const char *Caption;    // its row of the menu
    const char *TopTen;     // its top-ten table
    const char *TopTenName; // the table's screen says whose it is (from column 25)
};
const LevelPart &PartOf(Level Of);
// The level of that name; false when there is none.
bool LevelNamed(const char *Name, Level *Of);
// "standard|expert", for messages and help.
const char *LevelNames();

// The settings file, beside the top-ten tables.
constexpr const char *OptionsFile = "OptionsC.dat";

// The options as the settings file holds them. A missing, damaged or foreign file gives the
// defaults (of the options it does not hold), with a line on stderr that says why.
Options ReadOptionsFile();
// The options stored in the settings file, through the same safe rewrite as the top-ten table.
// A file that is missing, foreign or cannot be written is left as it is, and stderr says that
// the options hold for this run only.
void SaveOptions(const Options &Chosen);
