// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "display/pictures.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "platform/console.h"
#include "platform/graphics.h"

#include <cstdlib>

DataFile *infid;                                // the picture file, open for the whole run
unsigned char *BackCardBuf, *MenuBuf, *ShowBuf; // resident for the run
unsigned char *TPIconBuf, *CribBoardBuf;        // read at each drawing
unsigned char *TempBuf;                         // the one save-under area (menu or show table)

namespace {

[[noreturn]] void PictureFileDamaged() {
    closegraph();
    cprintf("ERROR: picture file CRDDKCRI.dat is damaged or too short\n");
    Halt(true);
}

unsigned char *AllocatePicture(long Length) {
    auto *Buffer = static_cast<unsigned char *>(std::malloc(Length));
    if (Buffer == nullptr) {
        MemoryFailure();
    }
    return Buffer;
}

int HeaderWord(const unsigned char *Picture, int Index) {
    return Picture[2 * Index] | Picture[2 * Index + 1] << 8;
}

long ImageSize(long Width, long Height) {
    return 6 + 4 * ((Width + 7) / 8) * Height;
}

// putimage trusts the header, so a picture whose header claims more pixels than its region
// holds would be drawn from beyond its buffer.
bool HeaderFits(const unsigned char *Picture, long Length) {
    return ImageSize(HeaderWord(Picture, 0) + 1, HeaderWord(Picture, 1) + 1) <= Length;
}

// The picture at Offset, in a new buffer of its Length; the caller frees it.
unsigned char *ReadPicture(long Offset, long Length) {
    unsigned char *Buffer = AllocatePicture(Length);
    if (!ReadDataFile(infid, Offset, Buffer, Length) || !HeaderFits(Buffer, Length)) {
        std::free(Buffer);
        PictureFileDamaged();
    }
    return Buffer;
}

// Each kind of picture in the file: where the first lies, how many follow one another, and the
// size each must have for the table (Width 0: the title icon, any size that fills its length).
struct PictureKind {
    long Offset, Count, Length;
    int Width, Height;
};

bool HasItsSize(const unsigned char Header[4], const PictureKind &Kind) {
    const int Width = HeaderWord(Header, 0) + 1, Height = HeaderWord(Header, 1) + 1;
    if (Kind.Width == 0) {
        return ImageSize(Width, Height) == Kind.Length;
    }
    return Width == Kind.Width && Height == Kind.Height;
}

// A file cut short, or a picture of the wrong size (a file of zeros holds only 1 x 1 pictures),
// would otherwise show as a table with cards or menu missing, or fail only when first drawn.
void CheckPictureFile() {
    if (DataFileLength(infid) < PictureFileLength) {
        PictureFileDamaged();
    }
    const PictureKind PictureKinds[] = {
        {CardFaceOffset, 53, CardFaceLength, CardWidth, CardHt}, // the faces and the back
        {CardStripOffset, 52, CardStripLength, 16, CardHt},
        {CardLabelOffset, 52, CardLabelLength, CardLabelWidth, CardLabelHt},
        {TPIconOffset, 1, TPIconLength, 0, 0},
        {CribBoardOffset, 1, CribBoardLength, 121, 380},
        {ShowTableOffset, 1, ShowTableLength, ShowTableWidth + 1, ShowTableHt + 1},
        {MenuOffset, 1, MenuLength, MenuWidth + 1, MenuHt + 1},
    };
    for (const PictureKind &Kind : PictureKinds) {
        for (long i = 0; i < Kind.Count; i++) {
            unsigned char Header[4];
            if (!ReadDataFile(infid, Kind.Offset + i * Kind.Length, Header, sizeof Header) ||
                !HasItsSize(Header, Kind)) {
                PictureFileDamaged();
            }
        }
    }
}

void DrawPicture(int X, int Y, long Offset, long Length) {
    unsigned char *Picture = ReadPicture(Offset, Length);
    putimage(X, Y, Picture, COPY_PUT);
    std::free(Picture);
}

} // namespace

[[noreturn]] void MemoryFailure() {
    cprintf("Not enough memory to allocate buffer\n");
    Halt(true);
}

void GetBackCard() {
    CheckPictureFile();
    BackCardBuf = ReadPicture(BackCardOffset, CardFaceLength);
}

void GetShowTable() {
    ShowBuf = ReadPicture(ShowTableOffset, ShowTableLength);
}

void GetMenu() {
    MenuBuf = ReadPicture(MenuOffset, MenuLength);
}

void GetTPIcon() {
    TPIconBuf = ReadPicture(TPIconOffset, TPIconLength);
}

void GetCribBoard() {
    CribBoardBuf = ReadPicture(CribBoardOffset, CribBoardLength);
}

void DisplayCard(int X, int Y, int WhichComp) {
    DrawPicture(X, Y, CardFaceOffset + (WhichComp - 1) * CardFaceLength, CardFaceLength);
}

void DisplayCardStrip(int X, int Y, int WhichComp) {
    DrawPicture(X, Y, CardStripOffset + (WhichComp - 1) * CardStripLength, CardStripLength);
}

void DisplayCardLabel(int X, int Y, int WhichComp) {
    DrawPicture(X, Y, CardLabelOffset + (WhichComp - 1) * CardLabelLength, CardLabelLength);
}

void ShowBackCard(int x, int y) {
    putimage(x, y, BackCardBuf, COPY_PUT);
}

void ShowCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards) {
    setfillstyle(1, ScreenColor);
    floodfill(XPlayerB + 5, YPlayerB + 1, 7);
    for (int i = 1; i <= NumPlayerCards; i++) {
        DisplayCard(XPlayerB + (i - 1) * CardDispl, YPlayerB, PlayerCards[i]);
    }
}

void ShowPortionOfCards(int XPlayerB, int YPlayerB, int *PlayerCards, int NumPlayerCards,
                        int StartPosn) {
    for (int i = StartPosn; i <= NumPlayerCards - 1; i++) {
        DisplayCardStrip(XPlayerB + (i - 1) * CardDispl, YPlayerB, PlayerCards[i]);
    }
    const int XLast = XPlayerB + (NumPlayerCards - 1) * CardDispl;
    DisplayCard(XLast, YPlayerB, PlayerCards[NumPlayerCards]);

    // A grey line right of the last card closes the area it left, so the fill clears only that.
    // It spans the card's own rows: the row below is the table's frame, which erasing the line
    // must not cut.
    const int XL = XLast + CardWidth;
    const int YLineE = YPlayerB + CardHt - 1;
    setcolor(7);
    line(XL, YPlayerB, XL, YLineE);
    setfillstyle(1, ScreenColor);
    floodfill(XL + 2, YPlayerB + 1, 7);
    setcolor(ScreenColor);
    line(XL, YPlayerB, XL, YLineE);
}
