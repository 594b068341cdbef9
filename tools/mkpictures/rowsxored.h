// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The picture file as the web page gets it.
#include <vector>

namespace rowsxored {

// The file, a run of pictures in the graphics library's format, with every row of each
// picture after its first XORed with the row above: the rows a picture repeats become zeros,
// which pack to far less. The web page undoes it (platform/web/page.js).
std::vector<unsigned char> RowsXored(const std::vector<unsigned char> &File);

} // namespace rowsxored
