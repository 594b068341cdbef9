// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The square desktop icons and the web page's maskable icon, made from the title icon.
#include <string>

#include "tools/mkpictures/paint.h"

namespace icons {

// The picture centred on a tile of the table colour with rounded corners, resampled to Size x
// Size pixels, as an RGBA PNG. False if it could not be written.
bool WriteSquareIcon(const paint::Pixels &Picture, int Size, const std::string &Path);

// The picture on a full square of the table colour, wholly inside the circle a maskable icon
// keeps under any mask, resampled to Size x Size pixels, as an RGB PNG. False if it could not
// be written.
bool WriteMaskableIcon(const paint::Pixels &Picture, int Size, const std::string &Path);

} // namespace icons
