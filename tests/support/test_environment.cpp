// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Every test program knows the build's folders: the run folder with the data files, the source
// tree and the folder for pictures people look at. The environment may name others.
#include <cstdlib>

namespace {
const bool FoldersSet = [] {
    setenv("CRIBBAGE_RUN_DIR", CRIBBAGE_RUN_DIR_DEFAULT, 0);
    setenv("CRIBBAGE_SOURCE_DIR", CRIBBAGE_SOURCE_DIR_DEFAULT, 0);
    setenv("CRIBBAGE_ARTIFACTS", CRIBBAGE_ARTIFACTS_DEFAULT, 0);
    return true;
}();
} // namespace
