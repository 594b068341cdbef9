#include "platform/graphics.h"

void initgraph(int *graphdriver, int *graphmode, const char *pathtodriver) {
    (void)graphdriver;
    (void)graphmode;
    (void)pathtodriver;
}

int graphresult() {
    return 0;
}

const char *grapherrormsg(int errorcode) {
    (void)errorcode;
    return nullptr;
}

void closegraph() {}

void restorecrtmode() {}

int getgraphmode() {
    return 0;
}

void setgraphmode(int mode) {
    (void)mode;
}

int getmaxx() {
    return 0;
}

int getmaxy() {
    return 0;
}

void cleardevice() {}

void setbkcolor(int color) {
    (void)color;
}

void setcolor(int color) {
    (void)color;
}

int getcolor() {
    return 0;
}

void setfillstyle(int pattern, int color) {
    (void)pattern;
    (void)color;
}

void floodfill(int x, int y, int border) {
    (void)x;
    (void)y;
    (void)border;
}

void line(int x1, int y1, int x2, int y2) {
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
}

void rectangle(int left, int top, int right, int bottom) {
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
}

void fillellipse(int x, int y, int xradius, int yradius) {
    (void)x;
    (void)y;
    (void)xradius;
    (void)yradius;
}

void settextstyle(int font, int direction, int charsize) {
    (void)font;
    (void)direction;
    (void)charsize;
}

void outtextxy(int x, int y, const char *textstring) {
    (void)x;
    (void)y;
    (void)textstring;
}

int textwidth(const char *textstring) {
    (void)textstring;
    return 0;
}

int textheight(const char *textstring) {
    (void)textstring;
    return 0;
}

unsigned imagesize(int left, int top, int right, int bottom) {
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    return 0;
}

void getimage(int left, int top, int right, int bottom, void *bitmap) {
    (void)left;
    (void)top;
    (void)right;
    (void)bottom;
    (void)bitmap;
}

void putimage(int left, int top, const void *bitmap, int op) {
    (void)left;
    (void)top;
    (void)bitmap;
    (void)op;
}

int getpixel(int x, int y) {
    (void)x;
    (void)y;
    return 0;
}

void putpixel(int x, int y, int color) {
    (void)x;
    (void)y;
    (void)color;
}
