// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace support {

// Finds the folders tests read from and write to, makes temporary ones, and moves whole files as
// bytes. The two environment variables take precedence over built-in defaults. A TempFolder
// changes the current folder of the whole process while it lives, so nested ones must end in
// reverse order.
fs::path RunDir() {
    const char *dir = std::getenv("CRIBBAGE_RUN_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path("run");
}

fs::path ArtifactsDir() {
    const char *dir = std::getenv("CRIBBAGE_ARTIFACTS");
    fs::path path = dir != nullptr ? fs::path(dir) : fs::path(CRIBBAGE_ARTIFACTS_DEFAULT);
    fs::create_directories(path);
    return path;
}

TempFolder::TempFolder() : Previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "cribbage-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    Path_ = pattern;
    fs::current_path(Path_);
}

TempFolder::~TempFolder() {
    // Steps out first, so that the folder being removed is not the current one.
    fs::current_path(Previous_);
    std::error_code ignored;
    fs::remove_all(Path_, ignored);
}

// The base constructor has already made the folder, so Path() is valid here.
RunFolder::RunFolder() {
    for (const char *name : DataFiles) {
        fs::copy_file(RunDir() / name, Path() / name);
    }
}

std::vector<unsigned char> ReadBytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path &file, const std::vector<unsigned char> &bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace support
