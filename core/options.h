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
