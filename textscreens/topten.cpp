// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreens/topten.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "core/options.h"
#include "platform/console.h"
#include "platform/files.h"
#include "textscreens/textscreen.h"

#include <cstring>
#include <vector>

TopTenType TopTen[10];

namespace {

constexpr int NumEntries = 10;
constexpr int EntrySize = 6;
constexpr size_t TableSize = NumEntries * EntrySize;

constexpr const char *OpenFailure = "ERROR:  Can not open inout file";
constexpr const char *CloseFailure = "ERROR: Can not close inoutput file";

[[noreturn]] void Fail(const char *message) {
    cprintf("%s", message);
    Halt(true);
}

// The table of the level whose records are read or written: the level chosen for BIG WINNERS,
// the session's for its wins.
Level TableLevel = Level::Standard;

const char *TableFile() {
    return PartOf(TableLevel).TopTen;
}

[[noreturn]] void FailDamaged() {
    cprintf("ERROR:  %s is damaged (shorter than 60 bytes)", TableFile());
    Halt(true);
}

// The file as raw bytes: the entries in array order, each the initials and a little-endian
// count.
void DecodeTable(const std::vector<unsigned char> &bytes) {
    for (int i = 0; i < NumEntries; ++i) {
        const unsigned char *entry = bytes.data() + EntrySize * i;
        std::memcpy(TopTen[i].Initials, entry, sizeof TopTen[i].Initials);
        TopTen[i].GamesWon = static_cast<int16_t>(entry[4] | entry[5] << 8);
    }
}

void EncodeTable(std::vector<unsigned char> &bytes) {
    for (int i = 0; i < NumEntries; ++i) {
        unsigned char *entry = bytes.data() + EntrySize * i;
        std::memcpy(entry, TopTen[i].Initials, sizeof TopTen[i].Initials);
        entry[4] = static_cast<unsigned char>(TopTen[i].GamesWon & 0xFF);
        entry[5] = static_cast<unsigned char>((TopTen[i].GamesWon >> 8) & 0xFF);
    }
}

bool IsWholeTable(const std::vector<unsigned char> &bytes) {
    return bytes.size() >= TableSize;
}

// Reads the table into TopTen; what follows it in the file is not read.
void ReadTopTenFile() {
    std::vector<unsigned char> bytes;
    const FileStatus read = ReadDataFileStart(TableFile(), TableSize, bytes);
    if (read == FileStatus::CannotClose) {
        Fail(CloseFailure);
    }
    if (read == FileStatus::CannotOpen) {
        Fail(OpenFailure);
    }
    if (!IsWholeTable(bytes)) {
        FailDamaged();
    }
    DecodeTable(bytes);
}

// Where the session's count goes: before the first entry with a smaller count; NumEntries when
// it does not qualify.
int PlaceOfSession() {
    int i = 0;
    while (i < NumEntries && TopTen[i].GamesWon >= GamesWon) {
        ++i;
    }
    return i;
}

// What the session enters the table with, once its initials are typed.
char NewInitials[3];
bool TableWasDamaged = false;

// The new entry placed in the table as the file holds it now, which another copy of the
// program may have changed since it was shown; whatever follows the table is kept by the
// rewrite.
bool PlaceEntry(std::vector<unsigned char> &bytes) {
    TableWasDamaged = !IsWholeTable(bytes);
    if (TableWasDamaged) {
        return false;
    }
    DecodeTable(bytes);
    const int i = PlaceOfSession();
    if (i == NumEntries) {
        return false;
    }
    // From the bottom up, so that no entry is overwritten before it has moved.
    for (int j = NumEntries - 1; j > i; --j) {
        TopTen[j] = TopTen[j - 1];
    }
    TopTen[i].GamesWon = static_cast<int16_t>(GamesWon);
    std::memcpy(TopTen[i].Initials, NewInitials, sizeof NewInitials);
    TopTen[i].Initials[3] = '\0';
    EncodeTable(bytes);
    return true;
}

bool IsInitial(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == ' ';
}

char ToUpper(int key) {
    return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

} // namespace

void DetermineIfInTopTen() {
    TableLevel = ThisSession.level;
    ReadTopTenFile();
    if (PlaceOfSession() == NumEntries) {
        clrscr();
        return;
    }
    // No lock is held while the user types: the table is read again, under the lock, and the
    // entry placed in what it holds then.
    GetInitials(NewInitials);
    const FileStatus written = RewriteDataFile(TableFile(), TableSize, PlaceEntry);
    if (written == FileStatus::CannotOpen) {
        Fail(OpenFailure);
    }
    if (written == FileStatus::CannotClose) {
        Fail(CloseFailure);
    }
    if (TableWasDamaged) {
        FailDamaged();
    }
    // When other copies have filled the table meanwhile with better sessions, the table is
    // shown as it is, without this one.
    DisplayTopTen();
    clrscr();
}

void ShowTopTen() {
    TableLevel = GameOptions.level;
    ReadTopTenFile();
    clrscr();
    DisplayTopTen();
}

void DisplayTopTen() {
    clrscr();
    DrawTextFrame(20, 3, 40, 18, WhiteOnRed);
    gotoxy(25, 6);
    cprintf("            TOP TEN\n");
    gotoxy(25, 7);
    cprintf("        ALL TIME WINNERS  \n");
    gotoxy(25, 8);
    cprintf("%s\n", PartOf(TableLevel).TopTenName);
    gotoxy(33, 20);
    cprintf("Press <cr> to quit\n");
    for (int i = 0; i < NumEntries; ++i) {
        // A damaged file may lack the zero byte after the initials, or hold control characters
        // that would move the cursor out of the frame; those show as blanks.
        char initials[4];
        std::memcpy(initials, TopTen[i].Initials, 3);
        initials[3] = '\0';
        for (char &c : initials) {
            if (c != '\0' && static_cast<unsigned char>(c) < ' ') {
                c = ' ';
            }
        }
        gotoxy(37, 9 + i);
        cprintf("%s  %d ", initials, TopTen[i].GamesWon);
    }
    int key;
    do {
        gotoxy(40, 20);
        key = GetTextScreenKey();
    } while (key != 13);
}

void GetInitials(char *Initials) {
    clrscr();
    DrawTextFrame(20, 6, 40, 10, WhiteOnRed);
    gotoxy(25, 9);
    cprintf("         CONGRATULATIONS!\n");
    gotoxy(25, 11);
    cprintf("    YOU ARE ONE OF THE TOP TEN  \n");
    gotoxy(25, 12);
    cprintf("         ALL TIME WINNERS\n");
    gotoxy(25, 13);
    cprintf("Enter your initials and press <cr>\n");
    for (int x = 34; x <= 36; ++x) {
        DisplayTextModeChar(x, 14, '>', WhiteOnBlack);
    }
    for (int x = 42; x <= 44; ++x) {
        DisplayTextModeChar(x, 14, '<', WhiteOnBlack);
    }
    // Initials typed short are completed with blanks.
    std::memset(Initials, ' ', 3);
    int x = 39, y = 15, i = 0;
    int key;
    do {
        if (x > 41) {
            x = 39;
            y = 15;
            i = 0;
        }
        gotoxy(x, y);
        key = getch();
        if (key == 0) {
            // The scan code of an arrow or function key is no initial.
            getch();
        } else if (IsInitial(key)) {
            Initials[i] = ToUpper(key);
            DisplayTextModeChar(x - 1, y - 1, static_cast<char>(key), WhiteOnBlack);
            ++x;
            ++i;
        }
    } while (key != 13);
}

void DisplayTextModeChar(int x, int y, char character, char attribute) {
    if (x < 0 || x >= TextColumns || y < 0 || y >= TextRows) {
        return;
    }
    texel &cell = TextScreen()[TextColumns * y + x];
    cell.character = static_cast<unsigned char>(character);
    cell.attribute = static_cast<unsigned char>(attribute);
}
