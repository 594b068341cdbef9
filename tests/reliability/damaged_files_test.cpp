// Each data file missing, empty, cut short, a folder in its place or unreadable, met where the
// program reads it: a message that says so, exit status 1, no crash, and no data file changed.
#include "tests/support/folders.h"
#include "tests/support/program.h"

#include "core/gamestate.h"
#include "platform/console.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, Truncated, Folder, Unreadable };
enum class Path { Start, BigWinners, Instructions, ExitGame };

const char *DamageName(Damage d) {
    static const char *names[] = {"missing", "empty", "truncated", "a folder", "unreadable"};
    return names[static_cast<int>(d)];
}

// What a data file is, as far as the program could change it.
struct FileState {
    bool Exists = false, IsFolder = false;
    std::vector<unsigned char> Bytes;
    bool operator==(const FileState &) const = default;
};

FileState StateOf(const fs::path &file) {
    FileState s;
    std::error_code error;
    s.Exists = fs::exists(fs::symlink_status(file, error));
    s.IsFolder = fs::is_directory(file, error);
    if (s.Exists && !s.IsFolder && access(file.c_str(), R_OK) == 0) {
        s.Bytes = support::ReadBytes(file);
    }
    return s;
}

std::map<std::string, FileState> DataFiles() {
    std::map<std::string, FileState> files;
    for (const char *name : support::DataFiles) {
        files[name] = StateOf(name);
    }
    files["TopTenC.tmp"] = StateOf("TopTenC.tmp");
    return files;
}

void Spoil(const char *name, Damage damage) {
    switch (damage) {
    case Damage::Missing:
        fs::remove(name);
        break;
    case Damage::Empty:
        fs::resize_file(name, 0);
        break;
    case Damage::Truncated:
        fs::resize_file(name, fs::file_size(name) / 2);
        break;
    case Damage::Folder:
        fs::remove(name);
        fs::create_directory(name);
        break;
    case Damage::Unreadable:
        fs::permissions(name, fs::perms::none);
        break;
    }
}

std::string Screen() {
    std::string text;
    for (int i = 0; i < TextColumns * TextRows; i++) {
        text += static_cast<char>(TextScreen()[i].character);
    }
    return text + headless::TerminalOutput();
}

struct Outcome {
    bool Exited = false;
    int Status = -1;
    std::string Screen;
};

// The program from its start, led to the path: the title page's key, the menu row, then Enter at
// every key the program asks for, and EXIT GAME whenever the menu comes back.
Outcome RunTo(Path path) {
    headless::Reset();
    support::ResetProgramState();
    headless::QueueKey(0, ' ');
    const auto Row = [](unsigned long at, int row) {
        headless::QueueMouse(at, 300, 350 + 16 * row + 8, 1);
        headless::QueueMouse(at + 150, 300, 350 + 16 * row + 8, 0);
    };
    const int rows[] = {0, 2, 1, 4};
    Row(1000, rows[static_cast<int>(path)]);
    Row(5000, 4);
    headless::SetPollCallback([] {
        if (!headless::InGraphicsMode()) {
            headless::QueueKey(headless::NowMs(), 13);
        }
    });
    const support::ProgramEnd end = support::RunProgram();
    headless::SetPollCallback(nullptr);
    Outcome outcome{end.How == support::ProgramEnd::Exited, end.Status, Screen()};
    support::ResetProgramState();
    return outcome;
}

// Unreadable for the program even when the tests run as root: the run goes on in a child
// process that has given up root.
Outcome RunUnprivileged(Path path) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        const Outcome outcome = RunTo(path);
        const std::string report = std::to_string(outcome.Exited) + " " +
                                   std::to_string(outcome.Status) + " " + outcome.Screen;
        const ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    Outcome outcome;
    if (WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 && report.size() > 4) {
        outcome.Exited = report[0] == '1';
        outcome.Status = std::stoi(report.substr(2));
        outcome.Screen = report.substr(report.find(' ', 2) + 1);
    }
    return outcome;
}

struct Case {
    const char *File;
    Damage Harm;
    Path Where;
    int Status;
    const char *Message; // nullptr: the program goes on and ends with EXIT GAME
};

constexpr const char *Pictures = "CRDDKCRI.dat", *TopTen = "TopTenC.dat",
                     *Instructions = "instrcr.dat";
constexpr const char *CannotOpen = "ERROR:  Can not open input file";
constexpr const char *PicturesDamaged = "picture file CRDDKCRI.dat is damaged";
constexpr const char *TopTenCannotOpen = "ERROR:  Can not open inout file";
constexpr const char *TopTenDamaged = "TopTenC.dat is damaged";

const Case Cases[] = {
    {Pictures, Damage::Missing, Path::Start, 1, CannotOpen},
    {Pictures, Damage::Empty, Path::Start, 1, PicturesDamaged},
    {Pictures, Damage::Truncated, Path::Start, 1, PicturesDamaged},
    {Pictures, Damage::Folder, Path::Start, 1, CannotOpen},
    {Pictures, Damage::Unreadable, Path::Start, 1, CannotOpen},
    {TopTen, Damage::Missing, Path::BigWinners, 1, TopTenCannotOpen},
    {TopTen, Damage::Empty, Path::BigWinners, 1, TopTenDamaged},
    {TopTen, Damage::Truncated, Path::BigWinners, 1, TopTenDamaged},
    {TopTen, Damage::Folder, Path::BigWinners, 1, TopTenCannotOpen},
    {TopTen, Damage::Unreadable, Path::BigWinners, 1, TopTenCannotOpen},
    {TopTen, Damage::Missing, Path::ExitGame, 1, TopTenCannotOpen},
    {TopTen, Damage::Empty, Path::ExitGame, 1, TopTenDamaged},
    {TopTen, Damage::Truncated, Path::ExitGame, 1, TopTenDamaged},
    {TopTen, Damage::Folder, Path::ExitGame, 1, TopTenCannotOpen},
    {TopTen, Damage::Unreadable, Path::ExitGame, 1, TopTenCannotOpen},
    {Instructions, Damage::Missing, Path::Instructions, 1, CannotOpen},
    {Instructions, Damage::Empty, Path::Instructions, 0, nullptr},
    {Instructions, Damage::Truncated, Path::Instructions, 0, nullptr},
    {Instructions, Damage::Folder, Path::Instructions, 1, CannotOpen},
    {Instructions, Damage::Unreadable, Path::Instructions, 1, CannotOpen},
};

TEST(DamagedFiles, EachIsReportedAndNothingStoredChanges) {
    for (const Case &c : Cases) {
        SCOPED_TRACE(std::string(c.File) + " " + DamageName(c.Harm));
        support::RunFolder folder;
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
        Spoil(c.File, c.Harm);
        const auto before = DataFiles();
        const Outcome end =
            c.Harm == Damage::Unreadable ? RunUnprivileged(c.Where) : RunTo(c.Where);
        EXPECT_TRUE(end.Exited) << "the program did not end";
        EXPECT_EQ(end.Status, c.Status);
        if (c.Message != nullptr) {
            EXPECT_NE(end.Screen.find(c.Message), std::string::npos)
                << "no \"" << c.Message << "\" on the screen:\n"
                << end.Screen;
        }
        EXPECT_TRUE(DataFiles() == before) << "a data file changed";
    }
}

// A session that enters the table while its folder cannot be written: the rewrite fails, is
// reported, and the table on disk stays whole.
TEST(DamagedFiles, ATopTenThatCannotBeRewrittenStaysWhole) {
    support::RunFolder folder;
    std::vector<unsigned char> table = support::ReadBytes(TopTen);
    table[58] = table[59] = 0xFF; // the tenth entry: -1 games, which a session of none beats
    support::WriteBytes(TopTen, table);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const auto before = DataFiles();
    const Outcome end = RunUnprivileged(Path::ExitGame);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_TRUE(end.Exited);
    EXPECT_EQ(end.Status, 1);
    EXPECT_NE(end.Screen.find(TopTenCannotOpen), std::string::npos) << end.Screen;
    EXPECT_TRUE(DataFiles() == before) << "a data file changed";
}

} // namespace
