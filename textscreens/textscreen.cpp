#include "textscreens/textscreen.h"

#include "platform/console.h"

#include "textscreens/topten.h"

#include <initializer_list>

void DrawTextFrame(int XBox, int YBox, int BoxWidth, int BoxHt, char attribute) {
    for (int x = XBox; x <= XBox + BoxWidth; ++x) {
        DisplayTextModeChar(x, YBox, ' ', attribute);
        DisplayTextModeChar(x, YBox + BoxHt, ' ', attribute);
    }
    for (int y = YBox; y <= YBox + BoxHt; ++y) {
        for (int x : {XBox - 1, XBox, XBox + BoxWidth, XBox + BoxWidth + 1}) {
            DisplayTextModeChar(x, y, ' ', attribute);
        }
    }
}

int GetTextScreenKey() {
    constexpr int Enter = 13, Esc = 27;
    const int key = getch();
    return key == Esc || key == 'q' ? Enter : key;
}
