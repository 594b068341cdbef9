// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "core/options.h"

#include "platform/files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

Options GameOptions;
Session ThisSession;

namespace {

const LevelPart Levels[] = {
    {Level::Standard, "standard", "LVL STANDARD", "TopTenC.dat", "         STANDARD LEVEL"},
    {Level::Expert, "expert", "LVL EXPERT", "TopTenX.dat", "          EXPERT LEVEL"},
};

// The settings file is text: this first line, then one option a line, its name, a blank and its
// value. Lines of names this program does not know are kept as they are, for a later version.
constexpr const char *Header = "cribbage options";
constexpr const char *LevelOption = "level";
// A settings file is a few lines; a longer one is none of this program's.
constexpr long MaxOptionsBytes = 4096;

void Say(const char *What) {
    std::fprintf(stderr, "%s: %s\n", OptionsFile, What);
}

std::vector<std::string> LinesOf(const std::vector<unsigned char> &Bytes) {
    std::vector<std::string> Lines;
    std::string Line;
    for (unsigned char c : Bytes) {
        if (c == '\n') {
            Lines.push_back(Line);
            Line.clear();
        } else {
            Line += static_cast<char>(c);
        }
    }
    if (!Line.empty()) {
        Lines.push_back(Line); // a last line without its line end
    }
    return Lines;
}

bool IsOurs(const std::vector<std::string> &Lines) {
    return !Lines.empty() && Lines[0] == Header;
}

// The value of a line that sets the option Name, or null.
const char *ValueOf(const std::string &Line, const char *Name) {
    const size_t Length = std::strlen(Name);
    if (Line.compare(0, Length, Name) != 0 || Line.size() <= Length || Line[Length] != ' ') {
        return nullptr;
    }
    return Line.c_str() + Length + 1;
}

std::string LevelLine(Level Of) {
    return std::string(LevelOption) + " " + PartOf(Of).Name;
}

// The whole file, unless it is too long to be a settings file; false (said on stderr) when it
// cannot be read.
bool ReadSmallFile(std::vector<unsigned char> &Bytes) {
    DataFile *File = OpenDataFile(OptionsFile);
    if (File == nullptr) {
        return false;
    }
    const long Length = DataFileLength(File);
    bool Read = Length >= 0 && Length <= MaxOptionsBytes;
    if (Length > MaxOptionsBytes) {
        Say("longer than a settings file can be, so it is no settings file of this game");
    }
    if (Read) {
        Bytes.resize(static_cast<size_t>(Length));
        Read = ReadDataFile(File, 0, Bytes.data(), Length);
    }
    return CloseDataFile(File) && Read;
}

// What SaveOptions stores, and whether the file it found was this program's.
Options Storing;
bool StoringInForeignFile = false;

// The level line replaced (or added), every other line kept.
bool PutOptions(std::vector<unsigned char> &Bytes) {
    std::vector<std::string> Lines = LinesOf(Bytes);
    StoringInForeignFile = Bytes.size() > MaxOptionsBytes || !IsOurs(Lines);
    if (StoringInForeignFile) {
        return false;
    }
    std::string Text;
    bool Placed = false;
    for (const std::string &Line : Lines) {
        if (ValueOf(Line, LevelOption) == nullptr) {
            Text += Line + "\n";
        } else if (!Placed) {
            Text += LevelLine(Storing.level) + "\n";
            Placed = true;
        }
    }
    if (!Placed) {
        Text += LevelLine(Storing.level) + "\n";
    }
    Bytes.assign(Text.begin(), Text.end());
    return true;
}

} // namespace

const LevelPart &PartOf(Level Of) {
    for (const LevelPart &Part : Levels) {
        if (Part.Of == Of) {
            return Part;
        }
    }
    return Levels[0];
}

bool LevelNamed(const char *Name, Level *Of) {
    for (const LevelPart &Part : Levels) {
        if (std::strcmp(Part.Name, Name) == 0) {
            *Of = Part.Of;
            return true;
        }
    }
    return false;
}

const char *LevelNames() {
    static const std::string Names = [] {
        std::string Joined;
        for (const LevelPart &Part : Levels) {
            Joined += (Joined.empty() ? "" : "|") + std::string(Part.Name);
        }
        return Joined;
    }();
    return Names.c_str();
}

Options ReadOptionsFile() {
    Options Read;
    std::vector<unsigned char> Bytes;
    if (!ReadSmallFile(Bytes)) {
        Say("not read: the default options are used");
        return Read;
    }
    const std::vector<std::string> Lines = LinesOf(Bytes);
    if (!IsOurs(Lines)) {
        Say("not a settings file of this game (its first line is not \"cribbage options\"): the "
            "default options are used, and the file is left as it is");
        return Read;
    }
    for (size_t i = 1; i < Lines.size(); ++i) {
        const char *Value = ValueOf(Lines[i], LevelOption);
        if (Value != nullptr && !LevelNamed(Value, &Read.level)) {
            const std::string Note = "line " + std::to_string(i + 1) +
                                     " is damaged (the level is " + LevelNames() +
                                     "): the level is " + PartOf(Read.level).Name;
            Say(Note.c_str());
        }
    }
    return Read;
}

void SaveOptions(const Options &Chosen) {
    Storing = Chosen;
    StoringInForeignFile = false;
    const FileStatus Written = RewriteDataFile(OptionsFile, MaxOptionsBytes + 1, PutOptions);
    if (StoringInForeignFile) {
        Say("not a settings file of this game, so it is left as it is: the options hold for this "
            "run only");
    } else if (Written != FileStatus::Done) {
        Say("the options could not be kept: they hold for this run only");
    }
}
