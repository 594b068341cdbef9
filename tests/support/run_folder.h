#pragma once
// What the reliability tests share: a run folder of their own with copies of the data files, the
// game's state as a fresh program has it, and one run of the program on the headless backend.
#include <filesystem>
#include <string>
#include <vector>

namespace support {

std::filesystem::path BuildRunDir(); // the build's run folder with the data files
std::filesystem::path ArtifactsDir();

constexpr const char *DataFiles[] = {"CRDDKCRI.dat", "instrcr.dat", "TopTenC.dat"};

// A fresh temporary folder holding copies of the data files, the current folder while it lives.
class RunFolder {
  public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder &) = delete;
    RunFolder &operator=(const RunFolder &) = delete;
    const std::filesystem::path &Path() const {
        return Path_;
    }

  private:
    std::filesystem::path Path_, Previous_;
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path &file);
void WriteBytes(const std::filesystem::path &file, const std::vector<unsigned char> &bytes);

// What is wrong with the top-ten file after the program offered it a session of Won games: a
// session that qualifies is inserted where it belongs, with three initials (these, when given);
// every other byte of the file is what it was. Empty when all is well.
std::string TopTenProblem(const std::vector<unsigned char> &before,
                          const std::vector<unsigned char> &after, int Won,
                          const char *Initials = nullptr);

// Every global of the game back to what a program has at start, and every resource of the last
// run released, so that one test program can start the game again and again.
void ResetProgramState();

// How one run of the program ended.
struct ProgramEnd {
    enum Kind { Exited, Starved } How;
    int Status;         // when Exited
    unsigned long AtMs; // virtual time of the end
};

// Starts the program as main does (the graphics, the defaults, the main loop) on a headless
// backend already set up by the caller, and runs it to its end.
ProgramEnd RunProgram();

} // namespace support
