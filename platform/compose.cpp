#include "platform/console.h"
#include "platform/font8x8.h"
#include "platform/screen.h"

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

void ComposeText(std::uint32_t *pixels, bool textCursorOn) {
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        pixels[i] = 0;
    }
    const texel *cells = TextScreen();
    for (int row = 0; row < TextRows; ++row) {
        for (int column = 0; column < TextColumns; ++column) {
            const texel cell = cells[row * TextColumns + column];
            const unsigned char *glyph = Glyph8x8(cell.character);
            const std::uint32_t fg = ToPixel(Palette[cell.attribute & 15]);
            const std::uint32_t bg = ToPixel(Palette[cell.attribute >> 4 & 15]);
            for (int line = 0; line < CellHeight; ++line) {
                std::uint32_t *out =
                    pixels + (TextTop + row * CellHeight + line) * ScreenWidth + column * 8;
                for (int x = 0; x < 8; ++x) {
                    out[x] = glyph[line / 2] & (0x80 >> x) ? fg : bg;
                }
            }
        }
    }
    if (!textCursorOn) {
        return;
    }
    text_info info;
    gettextinfo(&info);
    const texel cell = cells[(info.cury - 1) * TextColumns + info.curx - 1];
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

} // namespace

void ComposeFrame(std::uint32_t *pixels, bool textCursorOn) {
    if (InGraphicsMode()) {
        ComposeGraphics(pixels);
    } else {
        ComposeText(pixels, textCursorOn);
    }
}

} // namespace platform
