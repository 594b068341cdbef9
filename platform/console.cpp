#include "platform/console.h"

void gettextinfo(text_info *info) {
    (void)info;
}

void textmode(int mode) {
    (void)mode;
}

void clrscr() {}

void gotoxy(int x, int y) {
    (void)x;
    (void)y;
}

int cprintf(const char *format, ...) {
    (void)format;
    return 0;
}

int getch() {
    return 0;
}

texel *TextScreen() {
    return nullptr;
}
