// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/console.h"
#include "platform/font8x8.h"
#include "platform/screen.h"

#include <algorithm>

namespace platform {
namespace {

// The mouse cursor, an arrow with its hot spot at the tip: 'X' black, 'o' white.
// clang-format off
constexpr const char *Arrow[] = {
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
};
// clang-format on

constexpr std::uint32_t ToPixel(const Rgb &c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

void ComposeGraphics(std::uint32_t *pixels) {
    const std::uint32_t background = ToPixel(Palette[BackgroundColor()]);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const int index = Framebuffer[y][x];
            // Index 0 takes the colour BackgroundColor selects, not Palette[0], so a new
            // background shows without any change to the framebuffer.
            pixels[y * ScreenWidth + x] = index == 0 ? background : ToPixel(Palette[index]);
        }
    }
    if (!MouseCursorShown()) {
        return;
    }
    for (int row = 0; row < static_cast<int>(sizeof Arrow / sizeof Arrow[0]); ++row) {
        for (int column = 0; Arrow[row][column]; ++column) {
            const int x = MouseCursorX() + column, y = MouseCursorY() + row;
            const char mark = Arrow[row][column];
            // Tested for each pixel, because near an edge part of the arrow is off the picture: an
            // x too large would land on the next line, a y too large beyond the buffer.
            if (mark == ' ' || x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) {
                continue;
            }
            pixels[y * ScreenWidth + x] = mark == 'X' ? 0x000000 : 0xFFFFFF;
        }
    }
}

// Cells of 8 x 16 pixels, each glyph row drawn twice, the 400 lines centred in the 480.
constexpr int CellHeight = 16;
constexpr int TextTop = (ScreenHeight - TextRows * CellHeight) / 2;

// Writes all 128 pixels of the cell, background included, so redrawing a cell also wipes a cursor
// drawn there before.
void ComposeCell(std::uint32_t *pixels, int row, int column) {
    const texel cell = TextScreen()[row * TextColumns + column];
    const unsigned char *glyph = Glyph8x8(cell.character);
    const std::uint32_t fg = ToPixel(Palette[cell.attribute & 15]);
    // Attribute 0x1E gives foreground 14 and background 1.
    const std::uint32_t bg = ToPixel(Palette[cell.attribute >> 4 & 15]);
    for (int line = 0; line < CellHeight; ++line) {
        std::uint32_t *out =
            pixels + (TextTop + row * CellHeight + line) * ScreenWidth + column * 8;
        for (int x = 0; x < 8; ++x) {
            out[x] = glyph[line / 2] & (0x80 >> x) ? fg : bg;
        }
    }
}

// The cursor: two lines at the foot of its cell, in the cell's foreground colour.
void ComposeCursor(std::uint32_t *pixels) {
    text_info info;
    gettextinfo(&info);
    // The cursor is 1-based: column 80, row 25 gives 24 * 80 + 79 = 1999, the last cell.
    const texel cell = TextScreen()[(info.cury - 1) * TextColumns + info.curx - 1];
    const std::uint32_t fg = ToPixel(Palette[cell.attribute & 15]);
    for (int line = CellHeight - 3; line < CellHeight - 1; ++line) {
        std::uint32_t *out = pixels +
                             (TextTop + (info.cury - 1) * CellHeight + line) * ScreenWidth +
                             (info.curx - 1) * 8;
        for (int x = 0; x < 8; ++x) {
            out[x] = fg;
        }
    }
}

// The text screen's cells within the rows and columns given, bounds included.
void ComposeText(std::uint32_t *pixels, bool textCursorOn, int firstRow, int lastRow,
                 int firstColumn, int lastColumn) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            ComposeCell(pixels, row, column);
        }
    }
    text_info info;
    gettextinfo(&info);
    // Drawn after the cells, which would paint over it, and only when its own cell is among those
    // just redrawn.
    if (textCursorOn && info.cury - 1 >= firstRow && info.cury - 1 <= lastRow &&
        info.curx - 1 >= firstColumn && info.curx - 1 <= lastColumn) {
        ComposeCursor(pixels);
    }
}

// The bounds are inclusive: row 0, column 0 gives {0, 40, 7, 55}.
PixelRect CellRect(int row, int column) {
    return {column * 8, TextTop + row * CellHeight, column * 8 + 7,
            TextTop + (row + 1) * CellHeight - 1};
}

constexpr PixelRect WholePicture{0, 0, ScreenWidth - 1, ScreenHeight - 1};

// Grows into to the smallest rectangle holding both. While any is false, into is not read, so a
// caller may pass it unset.
void Include(PixelRect &into, bool &any, const PixelRect &part) {
    if (!any) {
        into = part;
        any = true;
        return;
    }
    into = {std::min(into.left, part.left), std::min(into.top, part.top),
            std::max(into.right, part.right), std::max(into.bottom, part.bottom)};
}

// What a presented frame showed.
struct Shown {
    bool valid = false;
    bool graphics = false;
    unsigned long version = 0;
    bool cursorShows = false; // on, and in a colour its cell does not have as background
    int cursorX = 1, cursorY = 1;
    texel cells[TextColumns * TextRows]{};
};
// What FrameChange compares against. FramePresented replaces it and FrameLost marks it invalid;
// until the first frame is presented it is invalid too.
Shown shown;

bool CursorShows(unsigned long nowMs) {
    if (!TextCursorOn(nowMs)) {
        return false;
    }
    text_info info;
    gettextinfo(&info);
    const unsigned char attribute =
        TextScreen()[(info.cury - 1) * TextColumns + info.curx - 1].attribute;
    return (attribute & 15) != (attribute >> 4 & 15);
}

// In graphics mode the cursor and cells keep their defaults, so they mean something only when
// graphics is false.
Shown Current(unsigned long nowMs) {
    Shown now;
    now.valid = true;
    now.graphics = InGraphicsMode();
    now.version = ScreenVersion;
    if (!now.graphics) {
        text_info info;
        gettextinfo(&info);
        now.cursorX = info.curx;
        now.cursorY = info.cury;
        now.cursorShows = CursorShows(nowMs);
        std::copy(TextScreen(), TextScreen() + TextColumns * TextRows, now.cells);
    }
    return now;
}

} // namespace

bool TextCursorOn(unsigned long nowMs) {
    return nowMs / BlinkMs % 2 == 0;
}

unsigned long MsUntilBlink(unsigned long nowMs) {
    constexpr unsigned long Long = 3'600'000;
    // There is no text cursor to blink in graphics mode, so the answer is an hour. In text mode it
    // lies between 1 and BlinkMs: exactly on a change, the whole of BlinkMs is left.
    return InGraphicsMode() ? Long : BlinkMs - nowMs % BlinkMs;
}

// Compares without recording, so it keeps reporting the same change until FramePresented is
// called. In text mode, changed is left as it was when the result is false.
bool FrameChange(unsigned long nowMs, PixelRect &changed) {
    const Shown now = Current(nowMs);
    if (!shown.valid || now.graphics != shown.graphics) {
        changed = WholePicture;
        return true;
    }
    if (now.graphics) {
        // The pixels are not compared: drawing that does not change ScreenVersion goes unnoticed
        // here.
        changed = WholePicture;
        return now.version != shown.version;
    }
    bool any = false;
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column) {
            const texel a = now.cells[row * TextColumns + column];
            const texel b = shown.cells[row * TextColumns + column];
            if (a.character != b.character || a.attribute != b.attribute) {
                Include(changed, any, CellRect(row, column));
            }
        }
    }
    const bool moved = now.cursorX != shown.cursorX || now.cursorY != shown.cursorY;
    // A cursor that moved or went dark needs its old cell redrawn, and one that moved or lit up
    // its new cell. A lit cursor going from column 5 to 6 in row 1 joins {32, 40, 39, 55} and {40,
    // 40, 47, 55} into {32, 40, 47, 55}.
    if (shown.cursorShows && (moved || !now.cursorShows)) {
        Include(changed, any, CellRect(shown.cursorY - 1, shown.cursorX - 1));
    }
    if (now.cursorShows && (moved || !shown.cursorShows)) {
        Include(changed, any, CellRect(now.cursorY - 1, now.cursorX - 1));
    }
    return any;
}

// Takes the screen as it is now, not as it was composed: call it before anything else is printed
// or drawn, with the time the frame was composed for, or a later change counts as already shown.
void FramePresented(unsigned long nowMs) {
    shown = Current(nowMs);
}

void FrameLost() {
    shown.valid = false;
}

void ComposeFrame(std::uint32_t *pixels, bool textCursorOn) {
    if (InGraphicsMode()) {
        ComposeGraphics(pixels);
        return;
    }
    // The cells do not reach the bands above and below the text, so these are blackened here;
    // graphics mode writes every pixel itself.
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        pixels[i] = 0;
    }
    ComposeText(pixels, textCursorOn, 0, TextRows - 1, 0, TextColumns - 1);
}

void ComposePart(std::uint32_t *pixels, bool textCursorOn, const PixelRect &part) {
    // A part reaching outside the text rows, as WholePicture does, needs the bands as well, so the
    // whole frame is composed.
    if (InGraphicsMode() || part.top < TextTop || part.bottom >= TextTop + TextRows * CellHeight) {
        ComposeFrame(pixels, textCursorOn);
        return;
    }
    // Widens the part to whole cells: {32, 40, 47, 55} gives row 0, columns 4 to 5. Pixels outside
    // these cells are left alone, so the buffer must still hold the previous frame.
    ComposeText(pixels, textCursorOn, (part.top - TextTop) / CellHeight,
                (part.bottom - TextTop) / CellHeight, part.left / 8, part.right / 8);
}

} // namespace platform
