#pragma once
// The graphics screen: 640 x 480 pixels of 16 colour indexes (the standard 16-colour palette),
// with the drawing calls the game makes. Coordinates are pixels, x right, y down; drawing
// outside the screen is clipped. Nothing here reaches the display until the backend presents a
// frame (at every wait: delay, a mouse read, a key read).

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
void closegraph();     // leaves graphics for the text mode found at start
void restorecrtmode(); // text mode, keeping the graphics settings for setgraphmode
int getgraphmode();
void setgraphmode(int mode); // back to graphics: cleared screen, default colours and styles
int getmaxx();               // 639
int getmaxy();               // 479

void cleardevice();         // every pixel colour 0
void setbkcolor(int color); // pixels of colour 0 are shown in this colour
void setcolor(int color);   // lines, outlines and text
int getcolor();
void setfillstyle(int pattern, int color); // pattern 1 (solid) is the one used
// Border fill: paints every pixel 4-connected to (x, y) that is not of the border colour. A seed
// on the border colour paints nothing.
void floodfill(int x, int y, int border);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void fillellipse(int x, int y, int xradius, int yradius); // outline in the colour, filled
void settextstyle(int font, int direction, int charsize);
void outtextxy(int x, int y, const char *textstring); // left/top at (x, y)
int textwidth(const char *textstring);
int textheight(const char *textstring);

// Images: two 16-bit little-endian words (width - 1, height - 1), then for each row from the
// top the four bit planes (plane 0 = colour bit 1 ... plane 3 = colour bit 8), each
// ceil(w / 8) bytes, leftmost pixel in the high bit, then 2 bytes of padding.
unsigned imagesize(int left, int top, int right, int bottom); // 6 + 4 * ceil(w / 8) * h
void getimage(int left, int top, int right, int bottom, void *bitmap);
void putimage(int left, int top, const void *bitmap, int op); // op COPY_PUT

int getpixel(int x, int y);
void putpixel(int x, int y, int color);
