// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Test pattern of the platform layer. Draws a known picture, then waits for a left click (and
// marks it), a key (printed with its codes), and Enter on a text screen; ends with status 0.
// Prints what it read on stdout, one line each: "click X Y", "key CODE ...".
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/system.h"

#include <cstdio>
#include <vector>

namespace {

void Mouse(int ax, int cx = 0, int dx = 0) {
    MouseRegisters regs{ax, 0, cx, dx};
    MouseDriver(&regs);
}

MouseRegisters WaitForLeftClick() {
    for (;;) {
        delay(100);
        MouseRegisters regs{3, 0, 0, 0};
        MouseDriver(&regs);
        if (regs.bx == 1) {
            return regs;
        }
    }
}

void DrawPattern() {
    cleardevice();
    setbkcolor(1); // colour 0 shows blue
    setcolor(7);
    rectangle(0, 0, 639, 479);

    setcolor(15);
    rectangle(20, 20, 200, 120);
    setfillstyle(SOLID_FILL, 14);
    floodfill(100, 70, 15);

    setcolor(12);
    setfillstyle(SOLID_FILL, 4);
    fillellipse(320, 70, 40, 30);

    setcolor(10);
    line(420, 20, 620, 120);
    std::vector<unsigned char> copy(imagesize(20, 20, 200, 120));
    getimage(20, 20, 200, 120, copy.data());
    putimage(420, 140, copy.data(), COPY_PUT);

    setcolor(15);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(20, 140, "Platform test pattern: 0123456789 ABC abc !?");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    outtextxy(20, 160, "Size 2");
    setcolor(12);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 8);
    outtextxy(140, 303, "CRIBBAGE");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

void TextScreenUntilEnter() {
    restorecrtmode();
    textmode(C80);
    for (int x = 10; x < 70; ++x) {
        TextScreen()[TextColumns * 5 + x] = {' ', 0x47};
    }
    gotoxy(12, 8);
    cprintf("Text mode: press Enter");
    gotoxy(35, 8);
    while (getch() != 13) {
    }
}

} // namespace

int main() {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    const int result = graphresult();
    if (result != grOk) {
        cprintf("Graphics error: %s\n", grapherrormsg(result));
        sys::exit(1);
    }
    DrawPattern();
    Mouse(4, 600, 400);
    Mouse(1);

    const MouseRegisters click = WaitForLeftClick();
    std::printf("click %d %d\n", click.cx, click.dx);
    std::fflush(stdout);
    Mouse(2);
    setcolor(10);
    setfillstyle(SOLID_FILL, 10);
    fillellipse(click.cx, click.dx, 6, 6);
    Mouse(1);

    int key = getch();
    std::printf("key %d", key);
    if (key == 0) {
        std::printf(" %d", getch());
    }
    std::printf("\n");
    std::fflush(stdout);

    TextScreenUntilEnter();
    closegraph();
    sys::exit(0);
}
