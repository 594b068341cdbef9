#include "textscreens/textscreen.h"

#include "platform/console.h"

#include "textscreens/topten.h"

#include <initializer_list>
#include <sys/stat.h>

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

FILE *OpenDataFile(const char *name) {
    FILE *file = std::fopen(name, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

int GetTextScreenKey() {
    constexpr int Enter = 13, Esc = 27;
    const int key = getch();
    return key == Esc || key == 'q' ? Enter : key;
}
