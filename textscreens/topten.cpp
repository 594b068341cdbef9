#include "textscreens/topten.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "textscreens/textscreen.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TopTenType TopTen[10];

namespace {

constexpr const char *TopTenFile = "TopTenC.dat";
// The new table is written here first and then renamed over the old file.
constexpr const char *TopTenTempFile = "TopTenC.tmp";
constexpr int NumEntries = 10;
constexpr int EntrySize = 6;
constexpr size_t TableSize = NumEntries * EntrySize;

constexpr const char *OpenFailure = "ERROR:  Can not open inout file";
constexpr const char *CloseFailure = "ERROR: Can not close inoutput file";
constexpr const char *DamagedFile = "ERROR:  TopTenC.dat is damaged (shorter than 60 bytes)";

[[noreturn]] void Fail(const char *message) {
    cprintf("%s", message);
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

// Reads the whole file into TopTen and returns its bytes, so that a rewrite can keep whatever
// follows the table.
std::vector<unsigned char> ReadTopTenFile() {
    FILE *fid = OpenDataFile(TopTenFile);
    if (fid == nullptr) {
        Fail(OpenFailure);
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, fid)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool readFailed = std::ferror(fid) != 0;
    if (std::fclose(fid) != 0) {
        Fail(CloseFailure);
    }
    if (readFailed) {
        Fail(OpenFailure);
    }
    if (bytes.size() < TableSize) {
        Fail(DamagedFile);
    }
    DecodeTable(bytes);
    return bytes;
}

// The new content goes to a file of its own in the same folder, reaches the disk, and only
// then replaces the old file in one rename: a failure at any step leaves the old file whole.
void WriteTopTenFile(const std::vector<unsigned char> &bytes) {
    FILE *fid = std::fopen(TopTenTempFile, "wb");
    if (fid == nullptr) {
        Fail(OpenFailure);
    }
    struct stat old;
    if (stat(TopTenFile, &old) == 0) {
        fchmod(fileno(fid), old.st_mode & 07777);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), fid) == bytes.size() &&
                         std::fflush(fid) == 0 && fsync(fileno(fid)) == 0;
    const bool closed = std::fclose(fid) == 0;
    if (!written || !closed || std::rename(TopTenTempFile, TopTenFile) != 0) {
        std::remove(TopTenTempFile);
        Fail(CloseFailure);
    }
    if (!backend::SyncFiles()) {
        Fail(CloseFailure);
    }
}

bool IsInitial(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == ' ';
}

char ToUpper(int key) {
    return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

} // namespace

void DetermineIfInTopTen() {
    std::vector<unsigned char> bytes = ReadTopTenFile();
    int i = 0;
    while (i < NumEntries && TopTen[i].GamesWon >= GamesWon) {
        ++i;
    }
    if (i == NumEntries) {
        clrscr();
        return;
    }
    // From the bottom up, so that no entry is overwritten before it has moved.
    for (int j = NumEntries - 1; j > i; --j) {
        TopTen[j] = TopTen[j - 1];
    }
    char Initials[3];
    GetInitials(Initials);
    TopTen[i].GamesWon = static_cast<int16_t>(GamesWon);
    std::memcpy(TopTen[i].Initials, Initials, sizeof Initials);
    TopTen[i].Initials[3] = '\0';
    EncodeTable(bytes);
    WriteTopTenFile(bytes);
    DisplayTopTen();
    clrscr();
}

void ShowTopTen() {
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
        key = getch();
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
