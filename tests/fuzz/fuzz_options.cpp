// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The settings reader and its rewrite on any file content: the options read are among the
// known ones; a file that is not a settings file of the game is never written; one that is gets
// the new level and keeps every other line in its order.
#include "fuzz_support.h"

#include "core/options.h"

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::EnterOwnFolder();
    return 0;
}

namespace {

// What the program says on stderr about each input, kept from the fuzzer's own output.
class Quiet {
  public:
    Quiet() : Saved(dup(2)) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~Quiet() {
        dup2(Saved, 2);
        close(Saved);
    }

  private:
    int Saved;
};

std::vector<std::string> Lines(const std::vector<unsigned char> &bytes) {
    std::vector<std::string> lines(1);
    for (unsigned char c : bytes) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(c);
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// The lines that set no level.
std::vector<std::string> OtherLines(const std::vector<unsigned char> &bytes) {
    std::vector<std::string> others;
    for (const std::string &line : Lines(bytes)) {
        if (line.rfind("level ", 0) != 0) {
            others.push_back(line);
        }
    }
    return others;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fresh();
    const Quiet quiet;
    const std::vector<unsigned char> file(data, data + size);
    support::WriteBytes("OptionsC.dat", file);
    const Options read = ReadOptionsFile();
    if (read.level != Level::Standard && read.level != Level::Expert) {
        fuzz::Broken("a level read that is none of the levels");
    }
    Options chosen = read;
    chosen.level = read.level == Level::Standard ? Level::Expert : Level::Standard;
    SaveOptions(chosen);
    const std::vector<unsigned char> after = support::ReadBytes("OptionsC.dat");
    const std::vector<std::string> lines = Lines(file);
    const bool ours = size <= 4096 && !lines.empty() && lines[0] == "cribbage options";
    if (!ours) {
        if (after != file) {
            fuzz::Broken("a file that is no settings file of the game was written");
        }
    } else if (ReadOptionsFile().level != chosen.level || OtherLines(after) != OtherLines(file)) {
        fuzz::Broken("the rewrite lost the level chosen or another line");
    }
    support::ResetProgramState();
    return 0;
}
