// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The playing table as a test sees and uses it: the buttons' hot areas, and the table laid out
// as the main loop lays it out for a game.
#include "display/layout.h"

#include <string>

namespace support {

struct Point {
    int x, y;
};

// A TableButton's hot area, where the layout places it now.
using Area = Rectangle;
Area ButtonArea(TableButton Button);
Point ButtonPoint(TableButton Button);       // the middle of its hot area
bool ButtonShownPressed(TableButton Button); // shown yellow

// The picture file opened in infid with the resident pictures loaded, the whole table drawn,
// the cursor shown and a game in progress, on graphics already started with the program's
// defaults.
void LayTable(const std::string &PictureFile);

} // namespace support
