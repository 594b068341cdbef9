// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "table.h"

#include "core/gamestate.h"
#include "display/layout.h"
#include "display/pictures.h"
#include "platform/graphics.h"
#include "player/mouse.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace support {

// Finds buttons through the current layout, judges their state by a pixel on the screen, and lays
// out a table with a game in progress for tests that skip the main loop.
Area ButtonArea(TableButton Button) {
    return ButtonPart(Button).Hot;
}

Point ButtonPoint(TableButton Button) {
    const Area a = ButtonArea(Button);
    return {(a.XB + a.XE) / 2, (a.YB + a.YE) / 2};
}

bool ButtonShownPressed(TableButton Button) {
    const Area a = ButtonArea(Button);
    return getpixel(a.XB + 2, a.YB + 2) == 14; // yellow
}

void LayTable(const std::string &PictureFile) {
    infid = OpenDataFile(PictureFile.c_str());
    // A failed ASSERT returns from this function alone; the calling test goes on unless it checks
    // for a fatal failure.
    ASSERT_NE(infid, nullptr) << "no picture file " << PictureFile;
    GetBackCard();
    GetMenu();
    GetShowTable();
    DisplayCribbageScreen();
    SetupMouse();
    ShowCursor();
    InGame = 1;
    NewSession = 0;
}

} // namespace support
