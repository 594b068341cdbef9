// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The picture loaders and every card drawing on any picture file, through the program's own
// path: the start with its resident pictures, the title page, NEW GAME (board, deal), LAY AWAY
// CARDS and a card (strips), the show table, the menu and EXIT GAME. The program must end with
// status 0, or 1 after saying the file is damaged; the other data files stay as they were.
//
// An input is a picture file made from a well-formed one: its first three bytes give the file's
// length, the fourth which picture the rest of the input overwrites from its first byte on.
#include "fuzz_support.h"

#include "display/pictures.h"
#include "platform/console.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Region {
    long Offset, Length;
    int Width, Height; // of each picture there
};

const Region Regions[] = {
    {CardFaceOffset, 53 * CardFaceLength, 113, 149}, // the faces and the back
    {CardStripOffset, 52 * CardStripLength, 16, 149},
    {CardLabelOffset, 52 * CardLabelLength, 16, 38},
    {TPIconOffset, TPIconLength, 336, 268},
    {CribBoardOffset, CribBoardLength, 121, 380},
    {ShowTableOffset, ShowTableLength, 313, 407},
    {MenuOffset, MenuLength, 105, 81},
};

// Every picture with its header and blank pixels.
std::vector<unsigned char> WellFormed() {
    std::vector<unsigned char> file(PictureFileLength, 0);
    for (const Region &r : Regions) {
        const long each = 6 + 4 * ((r.Width + 7) / 8) * r.Height;
        for (long at = r.Offset; at < r.Offset + r.Length; at += each) {
            file[at] = static_cast<unsigned char>((r.Width - 1) & 0xFF);
            file[at + 1] = static_cast<unsigned char>((r.Width - 1) >> 8);
            file[at + 2] = static_cast<unsigned char>((r.Height - 1) & 0xFF);
            file[at + 3] = static_cast<unsigned char>((r.Height - 1) >> 8);
        }
    }
    return file;
}

std::vector<unsigned char> PictureFile(const std::uint8_t *data, std::size_t size) {
    static const std::vector<unsigned char> base = WellFormed();
    std::vector<unsigned char> file = base;
    if (size < 4) {
        return file;
    }
    const long length = (data[0] | data[1] << 8 | data[2] << 16) % (PictureFileLength + 4096);
    file.resize(static_cast<size_t>(length), 0);
    const Region &r = Regions[data[3] % (sizeof Regions / sizeof Regions[0])];
    for (std::size_t i = 4; i < size && r.Offset + static_cast<long>(i - 4) < length; i++) {
        file[r.Offset + (i - 4)] = data[i];
    }
    return file;
}

void Click(unsigned long at, int x, int y) {
    headless::QueueMouse(at, x, y, 1);
    headless::QueueMouse(at + 150, x, y, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::EnterOwnFolder();
    support::WriteBytes("TopTenC.dat", std::vector<unsigned char>(60, 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::vector<unsigned char> file = PictureFile(data, size);
    support::WriteBytes("CRDDKCRI.dat", file);
    const std::vector<unsigned char> topTen = support::ReadBytes("TopTenC.dat");

    fuzz::Fresh();
    headless::QueueKeys(0, " \n\n");
    Click(1000, 300, 358);    // NEW GAME on the title page
    Click(4000, 90, 382);     // LAY AWAY CARDS
    Click(5000, 230, 400);    // the first card
    Click(6000, 80, 430);     // SHOW
    Click(7000, 80, 430);     // SHOW again
    Click(8000, 130, 430);    // MENU
    Click(9000, 60, 27 + 72); // EXIT GAME
    const support::ProgramEnd end = support::RunProgram();
    if (end.How != support::ProgramEnd::Exited) {
        fuzz::Broken("the program was still waiting at the end of the clicks");
    }
    const bool complete = file.size() >= static_cast<size_t>(PictureFileLength);
    std::string screen = headless::TerminalOutput();
    for (int i = 0; i < TextColumns * TextRows; i++) {
        screen += static_cast<char>(TextScreen()[i].character);
    }
    const bool reported = screen.find("CRDDKCRI.dat") != std::string::npos;
    if (end.Status == 1 ? complete && !reported : end.Status != 0 || !complete) {
        fuzz::Broken("a picture file of " + std::to_string(file.size()) + " bytes ended with " +
                     std::to_string(end.Status));
    }
    if (support::ReadBytes("TopTenC.dat") != topTen) {
        fuzz::Broken("the top-ten file changed");
    }
    support::ResetProgramState();
    return 0;
}
