// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What the fuzz targets share: a folder of their own as the current folder, the program's state
// fresh for each input, and a failed property reported as a crash the fuzzer keeps.
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/topten_file.h"

#include "platform/headless.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// In the temporary folder (TMPDIR), removed when the fuzzer ends; a crash leaves it, with the
// input that crashed saved elsewhere.
inline void EnterOwnFolder() {
    static std::string folder =
        (std::filesystem::temp_directory_path() / "cribbage-fuzz-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) {
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

inline void Fresh() {
    headless::Reset();
    support::ResetProgramState();
    headless::SetTimeLimitMs(10 * 60 * 1000);
}

[[noreturn]] inline void Broken(const std::string &what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// How a call into the program ended: returned, or the program's exit with its status.
struct End {
    bool Exited = false;
    int Status = 0;
};

template <typename Call> End Run(Call call) {
    try {
        call();
    } catch (const sys::ProgramExit &exit) {
        return {true, exit.status};
    } catch (const headless::Starved &) {
        Broken("the program waited for input nobody gives");
    }
    return {};
}

} // namespace fuzz
