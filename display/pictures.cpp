#include "display/pictures.h"

#include "core/cycle.h"
#include "core/gamestate.h"
#include "display/layout.h"
#include "platform/console.h"
#include "platform/graphics.h"

#include <cstdlib>

FILE *infid;                                    // the picture file, open for the whole run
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

// putimage trusts the header, so a picture whose header claims more pixels than its region
// holds would be drawn from beyond its buffer.
bool HeaderFits(const unsigned char *Picture, long Length) {
    const long Width = HeaderWord(Picture, 0) + 1;
    const long Height = HeaderWord(Picture, 1) + 1;
    return 6 + 4 * ((Width + 7) / 8) * Height <= Length;
}

// The picture at Offset, in a new buffer of its Length; the caller frees it.
unsigned char *ReadPicture(long Offset, long Length) {
    unsigned char *Buffer = AllocatePicture(Length);
    if (std::fseek(infid, Offset, SEEK_SET) != 0 || std::fread(Buffer, Length, 1, infid) != 1 ||
        !HeaderFits(Buffer, Length)) {
        std::free(Buffer);
        PictureFileDamaged();
    }
    return Buffer;
}

// A file cut short would otherwise fail only when the missing picture is first drawn.
void CheckPictureFileLength() {
    if (std::fseek(infid, 0, SEEK_END) != 0 || std::ftell(infid) < PictureFileLength) {
        PictureFileDamaged();
    }
}

unsigned char *LoadPicture(long Offset, long Length) {
    std::rewind(infid);
    return ReadPicture(Offset, Length);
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
    CheckPictureFileLength();
    BackCardBuf = LoadPicture(BackCardOffset, CardFaceLength);
}

void GetShowTable() {
    ShowBuf = LoadPicture(ShowTableOffset, ShowTableLength);
}

void GetMenu() {
    MenuBuf = LoadPicture(MenuOffset, MenuLength);
}

void GetTPIcon() {
    TPIconBuf = LoadPicture(TPIconOffset, TPIconLength);
}

void GetCribBoard() {
    CribBoardBuf = LoadPicture(CribBoardOffset, CribBoardLength);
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
    setfillstyle(1, 3);
    floodfill(XL + 2, YPlayerB + 1, 7);
    setcolor(3);
    line(XL, YPlayerB, XL, YLineE);
}
