// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The graphics screen: 640 x 480 pixels of 16 colour indexes (the standard 16-colour palette),
// with the drawing calls the game makes. Coordinates are pixels, x right, y down; drawing
// outside the screen is clipped. Nothing here reaches the display until the backend presents a
// frame (at every wait: delay, a mouse read, a key read). Drawing always goes into the graphics
// screen's pixels, also while text mode is shown.
//
// Defaults, after initgraph and after every setgraphmode: colour 15 (white), background 0, solid
// fill in colour 15, font 0 at size 1.

constexpr int DETECT = 0;   // initgraph: choose the driver and mode automatically
constexpr int grOk = 0;     // graphresult: no error
constexpr int COPY_PUT = 0; // putimage: copy the image over the screen
constexpr int SOLID_FILL = 1;
constexpr int DEFAULT_FONT = 0; // 8 x 8 bitmap font
constexpr int TRIPLEX_FONT = 1; // stroked font
constexpr int HORIZ_DIR = 0;

// Starts the graphics screen. *graphdriver DETECT picks the 640 x 480 16-colour mode; *graphmode
// is set to that mode. On failure graphresult() is non-zero and grapherrormsg() tells why.
void initgraph(int *graphdriver, int *graphmode, const char *pathtodriver);
int graphresult(); // error code of the last initgraph; reading it resets it to grOk
const char *grapherrormsg(int errorcode);
// Every mode change puts the console cursor at 1, 1 and gives the mouse its full-screen range
// back; a change to text mode clears the text screen.
void closegraph();     // leaves graphics for the text mode found at start (C80)
void restorecrtmode(); // text mode, keeping the graphics settings for setgraphmode
int getgraphmode();
// Back to graphics: cleared screen, default colours and styles. Only after initgraph (and before
// closegraph), only for the mode getgraphmode gives; otherwise graphresult reports an error.
void setgraphmode(int mode);
int getmaxx(); // 639
int getmaxy(); // 479

void cleardevice();         // every pixel colour 0
void setbkcolor(int color); // pixels of colour 0 are shown in this colour
void setcolor(int color);   // lines, outlines and text
int getcolor();
void setfillstyle(int pattern, int color); // every pattern fills solid
// Border fill: paints every pixel 4-connected to (x, y) that is not of the border colour. A seed
// on the border colour paints nothing.
void floodfill(int x, int y, int border);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
// The pixels whose centres lie within radii + 1/2: those next to an outside pixel in the colour,
// the others in the fill colour (radius 2: a disc 5 pixels across).
void fillellipse(int x, int y, int xradius, int yradius);
// Font 0: the 8 x 8 bitmap font, each pixel charsize x charsize. Font 1: the stroked font, a
// capital about 5.6 * charsize pixels tall (45 at size 8), its line height 8.6 * charsize.
// Sizes 1 to 10; text always runs horizontally.
void settextstyle(int font, int direction, int charsize);
void outtextxy(int x, int y, const char *textstring); // left/top at (x, y)
// The text just written in the message line, for what a screen reader is told on the web page
// (the other backends take no notice).
void AnnounceMessage(const char *text);
int textwidth(const char *textstring);
int textheight(const char *textstring);

// Images: two 16-bit little-endian words (width - 1, height - 1), then for each row from the
// top the four bit planes (plane 0 = colour bit 1 ... plane 3 = colour bit 8), each
// ceil(w / 8) bytes, leftmost pixel in the high bit, then 2 bytes of padding.
unsigned imagesize(int left, int top, int right, int bottom); // 6 + 4 * ceil(w / 8) * h
void getimage(int left, int top, int right, int bottom, void *bitmap);
void putimage(int left, int top, const void *bitmap, int op); // every op copies (COPY_PUT)

int getpixel(int x, int y);
void putpixel(int x, int y, int color);
