// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The build's folders as every test program finds them, folders of a test's own, and the bytes
// of the files in them.
#include <filesystem>
#include <vector>

namespace support {

std::filesystem::path RunDir();       // the build's run folder with the data files
std::filesystem::path ArtifactsDir(); // where tests leave pictures for people; made when missing

constexpr const char *DataFiles[] = {"CRDDKCRI.dat", "instrcr.dat", "TopTenC.dat", "TopTenX.dat",
                                     "OptionsC.dat", "StatsC.dat"};

// A fresh empty temporary folder, the current folder while it lives.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::filesystem::path &Path() const {
        return Path_;
    }

  private:
    std::filesystem::path Path_, Previous_;
};

// A temporary folder holding copies of the data files (EXIT GAME rewrites the top ten, so a
// test never runs the program in the build's run folder).
class RunFolder : public TempFolder {
  public:
    RunFolder();
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path &file);
void WriteBytes(const std::filesystem::path &file, const std::vector<unsigned char> &bytes);

} // namespace support
