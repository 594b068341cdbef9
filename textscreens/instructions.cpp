// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "textscreens/instructions.h"

#include "core/cycle.h"
#include "display/pictures.h"
#include "platform/console.h"
#include "platform/files.h"
#include "textscreens/textscreen.h"
#include "textscreens/topten.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

constexpr int LineLength = 64;
constexpr int PageLines = 19;
constexpr int PageSize = PageLines * LineLength; // 1216
constexpr int NumPages = 8;
constexpr int LastPageBegin = (NumPages - 1) * PageLines + 1; // 134

[[noreturn]] void Fail(const char *message) {
    cprintf("%s", message);
    Halt(false);
}

// Reads the file as text: carriage returns are dropped and a byte 26 ends the text. Returns
// the number of characters kept.
long ReadText(DataFile *fid, char *MaskBuf, long SizeOfMaskFile) {
    const long got = ReadDataFile(fid, 0, MaskBuf, SizeOfMaskFile) ? SizeOfMaskFile : 0;
    long kept = 0;
    for (long k = 0; k < got && MaskBuf[k] != 26; ++k) {
        if (MaskBuf[k] != 13) {
            MaskBuf[kept++] = MaskBuf[k];
        }
    }
    return kept;
}

// A "/" shows as a blank; so does any other control character, which would otherwise move the
// cursor out of the frame. A zero byte stays: it ends its line.
void PrepareText(char *MaskBuf, long TextLength) {
    for (long k = 0; k < TextLength; ++k) {
        const unsigned char c = static_cast<unsigned char>(MaskBuf[k]);
        if (c == '/' || (c != 0 && c < ' ')) {
            MaskBuf[k] = ' ';
        }
    }
}

// The 64 characters from offset i. A zero byte ends the line early, leaving on the screen what
// the page before showed there; beyond the end of the text the line is blank.
void CopyLine(char *Line, const char *MaskBuf, long TextLength, long i) {
    for (int k = 0; k < LineLength; ++k) {
        const long at = i + k;
        if (at >= TextLength) {
            Line[k] = ' ';
        } else if (MaskBuf[at] == '\0') {
            break;
        } else {
            Line[k] = MaskBuf[at];
        }
    }
}

void ShowPage(const char *MaskBuf, long TextLength, long i) {
    gotoxy(1, 3);
    for (int n = 0; n < PageLines; ++n, i += LineLength) {
        char Line[LineLength + 1] = {};
        CopyLine(Line, MaskBuf, TextLength, i);
        cprintf("         %s\n", Line);
    }
    gotoxy(22, 23);
    cprintf("Press <PgDn>, <PgUp>, or <Cr> - to quit");
}

} // namespace

void DisplayInstructions() {
    clrscr();
    DrawTextFrame(7, 0, 66, 24, WhiteOnBlue);
    DataFile *fid = OpenDataFile("instrcr.dat");
    if (fid == nullptr) {
        Fail("ERROR:  Can not open input file");
    }
    const long SizeOfMaskFile = std::max(DataFileLength(fid), 0L);
    std::unique_ptr<char[]> MaskBuf(
        new (std::nothrow) char[SizeOfMaskFile > 0 ? SizeOfMaskFile : 1]);
    if (!MaskBuf) {
        CloseDataFile(fid);
        MemoryFailure();
    }
    const long TextLength = ReadText(fid, MaskBuf.get(), SizeOfMaskFile);
    // The whole text is in memory now; the file is not needed while the user reads.
    if (!CloseDataFile(fid)) {
        Fail("ERROR: Can not close input file");
    }
    PrepareText(MaskBuf.get(), TextLength);

    int LineBegin = 1;
    long i = 0;
    int key;
    do {
        ShowPage(MaskBuf.get(), TextLength, i);
        int scroll = 0;
        do {
            gotoxy(39, 23);
            key = GetTextScreenKey(LineBegin != 1, LineBegin != LastPageBegin);
            if (key == PgUp && LineBegin != 1) {
                LineBegin -= PageLines;
                i -= PageSize;
                scroll = 1;
            } else if (key == PgDn && LineBegin != LastPageBegin) {
                LineBegin += PageLines;
                i += PageSize;
                scroll = 1;
            }
        } while (scroll == 0 && key != Enter);
    } while (key != Enter);
}
