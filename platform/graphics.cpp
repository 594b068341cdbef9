// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/graphics.h"

#include "platform/backend.h"
#include "platform/font8x8.h"
#include "platform/screen.h"
#include "platform/strokefont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Draws lines, fills, text and images as colour indexes into one array in memory, under settings
// that the calls share. Every change to the picture ends in Changed, which raises ScreenVersion. A
// successful initgraph is what lets setgraphmode work later; both go through EnterGraphics, which
// starts from black pixels and default settings. closegraph withdraws that permission and
// restorecrtmode keeps it. Plot clips single pixels, while floodfill and putimage write to the
// array directly and keep to the screen by their own bounds.
unsigned char Framebuffer[ScreenHeight][ScreenWidth];
// Also raised when the background colour or the shown mode changes, since the picture then differs
// though no pixel does.
unsigned long ScreenVersion = 0;

// Index bit 1 adds blue, 2 green and 4 red at 0xAA; bit 8 adds 0x55 to all three. Entry 6 breaks
// the pattern: its green is 0x55, which makes it brown instead of dark yellow.
const Rgb Palette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

// Error codes of graphresult.
constexpr int NotInitialised = -1;
constexpr int NoScreen = -2;
constexpr int InvalidDriver = -4;
constexpr int InvalidMode = -10;

// The message line's text as last written, until a backend takes it.
struct Announced {
    std::string text;
    // Kept apart from the text, so that an empty message still counts as a new one.
    bool waiting = false;
};
Announced announced;

// The initial values are the defaults: assigning Settings{} is how a mode change and a reset
// restore them.
struct Settings {
    int color = 15;
    int bkcolor = 0;
    int fillcolor = 15;
    int font = DEFAULT_FONT;
    int charsize = 1;
};

Settings settings;
bool initialised = false; // initgraph succeeded and closegraph has not been called since
// Separate from initialised, because text mode can be shown while setgraphmode is still allowed.
bool graphicsShown = false;
int lastResult = grOk;
// Filled by the backend when the screen does not open; grapherrormsg appends it to the NoScreen
// message.
std::string screenFailure;

bool OnScreen(int x, int y) {
    return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// Callers may pass any coordinates, but must bring the colour into 0 to 15 themselves: it is
// stored as it comes.
void Plot(int x, int y, int color) {
    if (OnScreen(x, y)) {
        Framebuffer[y][x] = static_cast<unsigned char>(color);
    }
}

void Changed() {
    ++ScreenVersion;
}

// Settings, pixels and flag already belong to the new mode when ModeChanged is called.
void EnterGraphics() {
    settings = Settings{};
    std::memset(Framebuffer, 0, sizeof Framebuffer);
    graphicsShown = true;
    ModeChanged();
    Changed();
}

// A line with a square pen of this many pixels, its top left corner on the line.
void DrawLine(int x1, int y1, int x2, int y2, int color, int pen = 1) {
    // Bresenham's algorithm for every direction: dy is kept negative, and error tells which axis
    // is due for a step. From (0, 0) to (3, 1) error starts at 3 - 1 = 2 and the pixels are (0,
    // 0), (1, 0), (2, 1), (3, 1).
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        for (int i = 0; i < pen * pen; ++i) {
            Plot(x1 + i % pen, y1 + i / pen, color);
        }
        // Tested after plotting, so the end point is drawn too and a line of no length still
        // leaves one pen square.
        if (x1 == x2 && y1 == y2) {
            return;
        }
        // Taken once before both tests: the x step changes error, and the y test must judge the
        // value from before it. Both steps together make a diagonal move.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

// Units of the stroked font per pixel at size 1; at size 8 a capital is about 45 pixels tall.
constexpr double StrokeScale = 0.27;

// The table starts at the space; a code outside printable ASCII is shown as a question mark.
const StrokeGlyph &StrokeGlyphFor(unsigned char c) {
    return StrokeGlyphs[(c < ' ' || c > '~') ? '?' - ' ' : c - ' '];
}

void DrawBitmapText(int x, int y, const char *text, int size) {
    for (const char *p = text; *p; ++p, x += 8 * size) {
        const unsigned char *glyph = Glyph8x8(static_cast<unsigned char>(*p));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if (glyph[row] & (0x80 >> column)) {
                    // Each set pixel of the glyph becomes a square of size x size pixels, walked
                    // column by column and then row by row.
                    for (int i = 0; i < size * size; ++i) {
                        Plot(x + column * size + i % size, y + row * size + i / size,
                             settings.color);
                    }
                }
            }
        }
    }
}

// From twice the font's own size the strokes are drawn two pixels wide, so that the triple
// strokes of a letter close up.
void DrawStrokeText(int x, int y, const char *text, int size) {
    const double scale = StrokeScale * size;
    // Size 7 gives a scale of 1.89 and a pen of one pixel, size 8 gives 2.16 and a pen of two.
    const int width = scale >= 2 ? 2 : 1;
    // Kept as a fraction, so that rounding errors do not add up along the string.
    double origin = x;
    for (const char *p = text; *p; ++p) {
        const StrokeGlyph &glyph = StrokeGlyphFor(static_cast<unsigned char>(*p));
        const signed char *point = StrokePoints + 2 * glyph.first;
        // Starts raised for each glyph, or a stroke would join it to the letter before.
        bool down = false;
        int lastX = 0, lastY = 0;
        for (int i = 0; i < glyph.count; ++i, point += 2) {
            // The marker stands in the x place of a pair; its y is skipped along with it.
            if (point[0] == PenUp) {
                down = false;
                continue;
            }
            // Subtracting glyph.left puts the glyph's left edge at the origin, whatever its own
            // coordinates are.
            const int px = static_cast<int>(origin + (point[0] - glyph.left) * scale + 0.5);
            const int py = static_cast<int>(y + (point[1] - StrokeTop) * scale + 0.5);
            if (down) {
                DrawLine(lastX, lastY, px, py, settings.color, width);
            }
            lastX = px;
            lastY = py;
            down = true;
        }
        origin += (glyph.right - glyph.left) * scale;
    }
}

} // namespace

bool InGraphicsMode() {
    return graphicsShown;
}

int BackgroundColor() {
    return settings.bkcolor;
}

// Goes further than closegraph: the pending error, its text and an untaken announcement are
// dropped as well.
void ResetGraphics() {
    settings = Settings{};
    initialised = false;
    graphicsShown = false;
    lastResult = grOk;
    screenFailure.clear();
    std::memset(Framebuffer, 0, sizeof Framebuffer);
    announced = {};
    Changed();
}

// Pixels and settings stay, so drawing can go on unseen.
void LeaveGraphics() {
    graphicsShown = false;
    Changed();
}

} // namespace platform

using namespace platform;

void initgraph(int *graphdriver, int *graphmode, const char *pathtodriver) {
    (void)pathtodriver; // nothing is loaded from files
    // Checked before the backend is asked, so a bad argument opens nothing and leaves the current
    // mode alone.
    if (graphdriver == nullptr || graphmode == nullptr ||
        (*graphdriver != DETECT && *graphdriver != GraphicsDriver)) {
        lastResult = InvalidDriver;
        return;
    }
    if (!backend::OpenScreen(screenFailure)) {
        lastResult = NoScreen;
        return;
    }
    *graphdriver = GraphicsDriver;
    *graphmode = GraphicsMode;
    initialised = true;
    lastResult = grOk;
    EnterGraphics();
}

int graphresult() {
    return std::exchange(lastResult, grOk);
}

const char *grapherrormsg(int errorcode) {
    // Static, so the returned pointer outlives the call; the next call overwrites the text.
    static std::string message;
    switch (errorcode) {
    case grOk:
        message = "No error";
        break;
    case NotInitialised:
        message = "Graphics not started (call initgraph first)";
        break;
    case NoScreen:
        message = "Cannot open the graphics screen: " + screenFailure;
        break;
    case InvalidDriver:
        message = "Unknown graphics driver";
        break;
    case InvalidMode:
        message = "Unknown graphics mode";
        break;
    default:
        message = "Graphics error " + std::to_string(errorcode);
        break;
    }
    return message.c_str();
}

void closegraph() {
    initialised = false;
    EnterTextMode(StartTextMode());
}

void restorecrtmode() {
    EnterTextMode(StartTextMode());
}

int getgraphmode() {
    return GraphicsMode;
}

// A refused call changes nothing but lastResult. A successful one leaves lastResult alone, so an
// earlier error nobody has read is still reported by graphresult.
void setgraphmode(int mode) {
    if (!initialised) {
        lastResult = NotInitialised;
        return;
    }
    if (mode != GraphicsMode) {
        lastResult = InvalidMode;
        return;
    }
    EnterGraphics();
}

int getmaxx() {
    return ScreenWidth - 1;
}

int getmaxy() {
    return ScreenHeight - 1;
}

void cleardevice() {
    std::memset(Framebuffer, 0, sizeof Framebuffer);
    Changed();
}

void setbkcolor(int color) {
    // Only the low four bits count: 17 becomes 1. No pixel is rewritten, as colour 0 is translated
    // when the picture is shown.
    settings.bkcolor = color & 15;
    Changed();
}

void setcolor(int color) {
    settings.color = color & 15;
}

int getcolor() {
    return settings.color;
}

void setfillstyle(int pattern, int color) {
    (void)pattern; // every pattern fills solid
    settings.fillcolor = color & 15;
}

void floodfill(int x, int y, int border) {
    // Masked like the stored colours, or a border of 17 would never match pixels drawn with
    // setcolor(17).
    border &= 15;
    if (!OnScreen(x, y) || Framebuffer[y][x] == border) {
        return;
    }
    // A pixel is visited when its stamp is this fill's; no clearing between fills.
    static std::vector<unsigned> stamps(ScreenWidth * ScreenHeight);
    // Colour alone cannot mark finished pixels: a painted one is usually still not the border
    // colour and would be filled again without end.
    static unsigned fill = 0;
    // When the counter wraps to 0, old stamps could match new fill numbers, so all are cleared and
    // counting restarts at 1.
    if (++fill == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        fill = 1;
    }
    auto open = [&](int px, int py) {
        return stamps[py * ScreenWidth + px] != fill && Framebuffer[py][px] != border;
    };
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // The seed may have been painted as part of another run since it was pushed.
        if (!open(sx, sy)) {
            continue;
        }
        int left = sx, right = sx;
        while (left > 0 && open(left - 1, sy)) {
            --left;
        }
        while (right < ScreenWidth - 1 && open(right + 1, sy)) {
            ++right;
        }
        for (int px = left; px <= right; ++px) {
            Framebuffer[sy][px] = static_cast<unsigned char>(settings.fillcolor);
            stamps[sy * ScreenWidth + px] = fill;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= ScreenHeight) {
                continue;
            }
            for (int px = left; px <= right; ++px) {
                // Pushes one seed for each open run, at its leftmost pixel within the span. With a
                // span of 3 to 9 and open pixels 2 to 4 and 7 to 12 in the next row, the seeds are
                // 3 and 7; each run finds its full width when its seed is taken.
                if (open(px, ny) && (px == left || !open(px - 1, ny))) {
                    seeds.emplace_back(px, ny);
                }
            }
        }
    }
    Changed();
}

void line(int x1, int y1, int x2, int y2) {
    DrawLine(x1, y1, x2, y2, settings.color);
    Changed();
}

void rectangle(int left, int top, int right, int bottom) {
    DrawLine(left, top, right, top, settings.color);
    DrawLine(right, top, right, bottom, settings.color);
    DrawLine(right, bottom, left, bottom, settings.color);
    DrawLine(left, bottom, left, top, settings.color);
    Changed();
}

void fillellipse(int x, int y, int xradius, int yradius) {
    // A pixel is inside when its centre lies within the ellipse of radii r + 1/2; the inside
    // pixels next to an outside one form the outline.
    const long long a = 2LL * std::abs(xradius) + 1, b = 2LL * std::abs(yradius) + 1;
    auto inside = [&](int dx, int dy) {
        return 4LL * dx * dx * b * b + 4LL * dy * dy * a * a <= a * a * b * b;
    };
    for (int dy = -std::abs(yradius); dy <= std::abs(yradius); ++dy) {
        for (int dx = -std::abs(xradius); dx <= std::abs(xradius); ++dx) {
            if (!inside(dx, dy)) {
                continue;
            }
            const bool edge = !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) ||
                              !inside(dx, dy + 1);
            Plot(x + dx, y + dy, edge ? settings.color : settings.fillcolor);
        }
    }
    Changed();
}

void settextstyle(int font, int direction, int charsize) {
    (void)direction; // text runs horizontally
    // An unknown font falls back to the bitmap font, and a size out of range to the nearest limit,
    // so 0 becomes 1.
    settings.font = font == TRIPLEX_FONT ? TRIPLEX_FONT : DEFAULT_FONT;
    settings.charsize = std::clamp(charsize, 1, 10);
}

void outtextxy(int x, int y, const char *textstring) {
    if (textstring == nullptr) {
        return;
    }
    if (settings.font == TRIPLEX_FONT) {
        DrawStrokeText(x, y, textstring, settings.charsize);
    } else {
        DrawBitmapText(x, y, textstring, settings.charsize);
    }
    Changed();
}

void AnnounceMessage(const char *text) {
    // A newer message replaces one not yet taken; null counts as an empty text.
    announced = {text == nullptr ? "" : text, true};
}

// Hands out each message once; when none is waiting, text is left as it was.
bool platform::TakeAnnouncedMessage(std::string &text) {
    if (!announced.waiting) {
        return false;
    }
    text = announced.text;
    announced.waiting = false;
    return true;
}

int textwidth(const char *textstring) {
    if (textstring == nullptr) {
        return 0;
    }
    if (settings.font != TRIPLEX_FONT) {
        return 8 * settings.charsize * static_cast<int>(std::strlen(textstring));
    }
    // The units are summed first and rounded once, to match DrawStrokeText, which advances by
    // unrounded widths.
    int units = 0;
    for (const char *p = textstring; *p; ++p) {
        const StrokeGlyph &glyph = StrokeGlyphFor(static_cast<unsigned char>(*p));
        units += glyph.right - glyph.left;
    }
    return static_cast<int>(units * StrokeScale * settings.charsize + 0.5);
}

int textheight(const char *textstring) {
    (void)textstring; // every string of a font has the font's height
    if (settings.font != TRIPLEX_FONT) {
        return 8 * settings.charsize;
    }
    return static_cast<int>((StrokeBottom - StrokeTop) * StrokeScale * settings.charsize + 0.5);
}

namespace {

struct Rect {
    int left, top, width, height;
};

// Takes the corners in any order. Both belong to the rectangle, hence the + 1: columns 0 to 7 are
// 8 wide.
Rect Normalised(int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

int RowBytes(int width) {
    return (width + 7) / 8;
}

} // namespace

// The 6 bytes are the four of the header and the two of padding. An image of 10 x 3 has 2 bytes
// per plane row and needs 6 + 4 * 2 * 3 = 30.
unsigned imagesize(int left, int top, int right, int bottom) {
    const Rect r = Normalised(left, top, right, bottom);
    return 6 + 4u * RowBytes(r.width) * r.height;
}

namespace {

// Eight pixels side by side, the leftmost in the lowest byte.
std::uint64_t EightPixels(int x, int y, int count) {
    std::uint64_t pixels = 0;
    // Pixels beyond count or off the screen stay 0.
    for (int k = 0; k < count; ++k) {
        if (OnScreen(x + k, y)) {
            pixels |= static_cast<std::uint64_t>(Framebuffer[y][x + k]) << 8 * k;
        }
    }
    return pixels;
}

// One plane's bits of eight pixels, the leftmost in the high bit: the multiplication moves bit 0
// of byte k to bit 63 - k, and no two of its products meet.
unsigned char PlaneByte(std::uint64_t pixels, int plane) {
    // The mask also drops the bits that the shift brings in from the neighbouring byte. With the
    // plane's bit set in pixels 0 and 2, bits is 0x010001 and the result 0xA0.
    const std::uint64_t bits = pixels >> plane & 0x0101010101010101ULL;
    return static_cast<unsigned char>(bits * 0x8040201008040201ULL >> 56);
}

// For a plane byte, bit 0 of byte k holds the bit of pixel k.
constexpr auto SpreadTable = [] {
    // The inverse of PlaneByte, worked out at compile time: entry 0xA0 is 0x010001.
    std::array<std::uint64_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int k = 0; k < 8; ++k) {
            table[byte] |= static_cast<std::uint64_t>(byte >> (7 - k) & 1) << 8 * k;
        }
    }
    return table;
}();

} // namespace

// The buffer must hold the bytes that imagesize gives for the same corners.
void getimage(int left, int top, int right, int bottom, void *bitmap) {
    if (bitmap == nullptr) {
        return;
    }
    const Rect r = Normalised(left, top, right, bottom);
    auto *out = static_cast<unsigned char *>(bitmap);
    const int header[2] = {r.width - 1, r.height - 1};
    for (int word : header) {
        *out++ = static_cast<unsigned char>(word & 0xFF);
        *out++ = static_cast<unsigned char>(word >> 8 & 0xFF);
    }
    const int rowBytes = RowBytes(r.width);
    for (int row = 0; row < r.height; ++row, out += 4 * rowBytes) {
        for (int i = 0; i < rowBytes; ++i) {
            // The last group of a row may be short: at width 10 it has 2 pixels, and the rest of
            // its byte is 0.
            const std::uint64_t pixels =
                EightPixels(r.left + 8 * i, r.top + row, std::min(8, r.width - 8 * i));
            for (int plane = 0; plane < 4; ++plane) {
                out[plane * rowBytes + i] = PlaneByte(pixels, plane);
            }
        }
    }
    out[0] = 0;
    out[1] = 0;
}

void putimage(int left, int top, const void *bitmap, int op) {
    (void)op; // every image is copied over the screen
    if (bitmap == nullptr) {
        return;
    }
    const auto *in = static_cast<const unsigned char *>(bitmap);
    // The size comes from the image itself, so the buffer must hold all the rows its header
    // promises.
    const int width = (in[0] | in[1] << 8) + 1, height = (in[2] | in[3] << 8) + 1;
    const int rowBytes = RowBytes(width);
    // The visible columns, counted within the image: left = -5 starts at column 5, and left = 636
    // with width 10 ends before column 4. The rows are clipped in the same way.
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(width, ScreenWidth - left);
    for (int row = std::max(0, -top); row < height && top + row < ScreenHeight; ++row) {
        const unsigned char *planes = in + 4 + 4 * rowBytes * row;
        unsigned char *target = Framebuffer[top + row];
        for (int i = firstColumn / 8; 8 * i < endColumn; ++i) {
            // Each plane adds its bit to the eight pixels at once; a pixel set in planes 0 and 2
            // gets colour 1 + 4 = 5.
            const std::uint64_t pixels = SpreadTable[planes[i]] |
                                         SpreadTable[planes[rowBytes + i]] << 1 |
                                         SpreadTable[planes[2 * rowBytes + i]] << 2 |
                                         SpreadTable[planes[3 * rowBytes + i]] << 3;
            // Clipping can begin or end inside a group of eight, so the pixels outside the visible
            // columns are skipped here.
            for (int k = std::max(0, firstColumn - 8 * i); k < 8 && 8 * i + k < endColumn; ++k) {
                target[left + 8 * i + k] = static_cast<unsigned char>(pixels >> 8 * k);
            }
        }
    }
    Changed();
}

int getpixel(int x, int y) {
    // Off the screen the answer is 0, the same as for a pixel of colour 0.
    return OnScreen(x, y) ? Framebuffer[y][x] : 0;
}

void putpixel(int x, int y, int color) {
    Plot(x, y, color & 15);
    Changed();
}
