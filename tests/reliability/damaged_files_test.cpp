// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// Each data file missing, empty, cut short, a folder or a FIFO in its place, unreadable, or (the
// picture file) all zeros, met where the program reads it: a message that says so, exit status
// 1, no crash, and no data file changed. Then the top-ten rewrite in the odd places users and
// attackers make: two copies at once, planted and followed links, other owners, read-only files
// and folders, signals during the write.
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/topten_file.h"

#include "core/gamestate.h"
#include "core/options.h"
#include "platform/console.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, Truncated, Folder, Unreadable, Fifo, Zeroed };
enum class Path { Start, BigWinners, Instructions, ExitGame, LevelRow, GameLeft };

const char *DamageName(Damage d) {
    static const char *names[] = {"missing",    "empty",  "truncated", "a folder",
                                  "unreadable", "a FIFO", "all zeros"};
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
    if (fs::is_regular_file(file, error) && access(file.c_str(), R_OK) == 0) {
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
    case Damage::Fifo:
        fs::remove(name);
        mkfifo(name, 0644);
        break;
    case Damage::Zeroed: {
        const auto length = fs::file_size(name);
        fs::resize_file(name, 0);
        fs::resize_file(name, length);
        break;
    }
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
    std::string Screen, Stderr;
    std::string Level; // the level chosen when the program ended
};

// What the program writes on stderr while this lives, kept aside in a file of memory alone.
class StderrCapture {
  public:
    StderrCapture() : Saved(dup(2)), File(memfd_create("stderr", MFD_CLOEXEC)) {
        std::fflush(stderr);
        dup2(File, 2);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(Saved, 2);
        close(Saved);
        close(File);
    }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    std::string Text() const {
        std::fflush(stderr);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = pread(File, buffer, sizeof buffer, text.size())) > 0;) {
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    }

  private:
    int Saved, File;
};

// What a run does at the congratulation screen: AtInitials (when given) is called once, when
// the initials are first asked for, and then Initials are typed before the Enter.
struct Script {
    std::string Initials;
    std::function<void()> AtInitials;
};

// The program from its start, led to the path: the title page's key, the menu row, then Enter at
// every key the program asks for, and EXIT GAME whenever the menu comes back.
Outcome RunTo(Path path, const Script &script = {}) {
    headless::Reset();
    support::ResetProgramState();
    headless::QueueKey(0, ' ');
    const auto Row = [](unsigned long at, int row) {
        headless::QueueMouse(at, 300, 350 + 16 * row + 8, 1);
        headless::QueueMouse(at + 150, 300, 350 + 16 * row + 8, 0);
    };
    const int rows[] = {0, 2, 1, 4, 5, 0};
    Row(1000, rows[static_cast<int>(path)]);
    if (path == Path::GameLeft) { // at the first lay-away: MENU, EXIT GAME
        headless::QueueKey(4000, 'm');
        headless::QueueKey(5000, 'e');
    } else {
        Row(5000, 4);
    }
    bool typed = false;
    const StderrCapture errors;
    headless::SetPollCallback([&] {
        if (headless::InGraphicsMode()) {
            return;
        }
        if (!typed && Screen().find("CONGRATULATIONS") != std::string::npos) {
            typed = true;
            if (script.AtInitials) {
                script.AtInitials();
            }
            headless::QueueKeys(headless::NowMs(), script.Initials);
        }
        headless::QueueKey(headless::NowMs(), 13);
    });
    const support::ProgramEnd end = support::RunProgram();
    headless::SetPollCallback(nullptr);
    Outcome outcome{end.How == support::ProgramEnd::Exited, end.Status, Screen(), errors.Text(),
                    PartOf(GameOptions.level).Name};
    support::ResetProgramState();
    return outcome;
}

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// A run in a process of its own, which has given up root when asked, so that permissions hold
// even when the tests run as root. Its outcome comes back through a pipe.
struct Child {
    pid_t Pid;
    int Report;
};

// Texts sent through the pipe, each after its length.
std::string Fields(const std::vector<std::string> &texts) {
    std::string all;
    for (const std::string &text : texts) {
        all += std::to_string(text.size()) + ":" + text;
    }
    return all;
}

std::vector<std::string> Unfields(const std::string &all) {
    std::vector<std::string> texts;
    for (size_t at = 0, colon; (colon = all.find(':', at)) != std::string::npos;) {
        const size_t length = std::stoul(all.substr(at, colon - at));
        texts.push_back(all.substr(colon + 1, length));
        at = colon + 1 + length;
    }
    return texts;
}

// Where a child's run takes place, when not in the tests' own surroundings: Enter makes them
// (false when they cannot be had: the child ends with CannotEnter), Inspect tells afterwards
// what the test is to check, from inside them.
struct Surroundings {
    std::function<bool()> Enter;
    std::function<std::string()> Inspect;
};

constexpr int CannotEnter = 77;

Child Start(Path path, bool unprivileged, const Script &script = {},
            const Surroundings &place = {}) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {-1, -1};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)) {
            _exit(3);
        }
        if (place.Enter && !place.Enter()) {
            _exit(CannotEnter);
        }
        Outcome outcome;
        try {
            outcome = RunTo(path, script);
        } catch (...) { // such as std::bad_alloc: the child never goes on with the tests
            _exit(5);
        }
        const std::string report =
            Fields({std::to_string(outcome.Exited), std::to_string(outcome.Status), outcome.Screen,
                    outcome.Stderr, outcome.Level, place.Inspect ? place.Inspect() : ""});
        const ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    close(channel[1]);
    return {child, channel[0]};
}

// How the child ended: its run's outcome and what it found inside its surroundings, or the
// signal that ended it, or the status it ended with before the run.
struct ChildEnd {
    Outcome Run;
    std::string Inside;
    int Signal = 0, Status = -1;
    long PeakKiB = 0; // the most memory it held at once
};

ChildEnd Finish(const Child &child) {
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(child.Report, buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(child.Report);
    int wstatus = 0;
    rusage usage{};
    wait4(child.Pid, &wstatus, 0, &usage);
    ChildEnd end;
    end.PeakKiB = usage.ru_maxrss;
    if (WIFSIGNALED(wstatus)) {
        end.Signal = WTERMSIG(wstatus);
    } else if (WIFEXITED(wstatus)) {
        end.Status = WEXITSTATUS(wstatus);
    }
    const std::vector<std::string> fields = Unfields(report);
    if (end.Status == 0 && fields.size() == 6) {
        end.Run = {fields[0] == "1", std::stoi(fields[1]), fields[2], fields[3], fields[4]};
        end.Inside = fields[5];
    }
    return end;
}

Outcome RunUnprivileged(Path path) {
    return Finish(Start(path, true)).Run;
}

struct Case {
    const char *File;
    Damage Harm;
    Path Where;
    int Status;
    const char *Message; // nullptr: the program goes on and ends with EXIT GAME
    const char *Reason;  // the system's, after the file's name on stderr; nullptr: none is
};

constexpr const char *Pictures = "CRDDKCRI.dat", *TopTen = "TopTenC.dat",
                     *Instructions = "instrcr.dat", *Stats = "StatsC.dat";
constexpr const char *StatsDamaged = "damaged or of another version; left as it is, this game is "
                                     "not counted (STATISTICS starts the counts again)";
constexpr const char *CannotOpen = "ERROR:  Can not open input file";
constexpr const char *PicturesDamaged = "picture file CRDDKCRI.dat is damaged";
constexpr const char *TopTenCannotOpen = "ERROR:  Can not open inout file";
constexpr const char *TopTenDamaged = "TopTenC.dat is damaged";
constexpr const char *NoSuchFile = "No such file or directory", *IsAFolder = "Is a directory",
                     *NoPermission = "Permission denied", *NotOrdinary = "not an ordinary file";

// Whether the system's reason for a failure with the file is on stderr.
::testing::AssertionResult Says(const std::string &errors, const char *file, const char *reason) {
    const std::string line = std::string(file) + ": " + reason + "\n";
    if (errors.find(line) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no \"" << file << ": " << reason << "\" on stderr:\n"
                                         << errors;
}

const Case Cases[] = {
    {Pictures, Damage::Missing, Path::Start, 1, CannotOpen, NoSuchFile},
    {Pictures, Damage::Empty, Path::Start, 1, PicturesDamaged, nullptr},
    {Pictures, Damage::Truncated, Path::Start, 1, PicturesDamaged, nullptr},
    {Pictures, Damage::Folder, Path::Start, 1, CannotOpen, IsAFolder},
    {Pictures, Damage::Unreadable, Path::Start, 1, CannotOpen, NoPermission},
    {TopTen, Damage::Missing, Path::BigWinners, 1, TopTenCannotOpen, NoSuchFile},
    {TopTen, Damage::Empty, Path::BigWinners, 1, TopTenDamaged, nullptr},
    {TopTen, Damage::Truncated, Path::BigWinners, 1, TopTenDamaged, nullptr},
    {TopTen, Damage::Folder, Path::BigWinners, 1, TopTenCannotOpen, IsAFolder},
    {TopTen, Damage::Unreadable, Path::BigWinners, 1, TopTenCannotOpen, NoPermission},
    {TopTen, Damage::Missing, Path::ExitGame, 1, TopTenCannotOpen, NoSuchFile},
    {TopTen, Damage::Empty, Path::ExitGame, 1, TopTenDamaged, nullptr},
    {TopTen, Damage::Truncated, Path::ExitGame, 1, TopTenDamaged, nullptr},
    {TopTen, Damage::Folder, Path::ExitGame, 1, TopTenCannotOpen, IsAFolder},
    {TopTen, Damage::Unreadable, Path::ExitGame, 1, TopTenCannotOpen, NoPermission},
    {Instructions, Damage::Missing, Path::Instructions, 1, CannotOpen, NoSuchFile},
    {Instructions, Damage::Empty, Path::Instructions, 0, nullptr, nullptr},
    {Instructions, Damage::Truncated, Path::Instructions, 0, nullptr, nullptr},
    {Instructions, Damage::Folder, Path::Instructions, 1, CannotOpen, IsAFolder},
    {Instructions, Damage::Unreadable, Path::Instructions, 1, CannotOpen, NoPermission},
    {Pictures, Damage::Fifo, Path::Start, 1, CannotOpen, NotOrdinary},
    {TopTen, Damage::Fifo, Path::BigWinners, 1, TopTenCannotOpen, NotOrdinary},
    {TopTen, Damage::Fifo, Path::ExitGame, 1, TopTenCannotOpen, NotOrdinary},
    {Instructions, Damage::Fifo, Path::Instructions, 1, CannotOpen, NotOrdinary},
    {Pictures, Damage::Zeroed, Path::Start, 1, PicturesDamaged, nullptr},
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
        if (c.Reason != nullptr) {
            EXPECT_TRUE(Says(end.Stderr, c.File, c.Reason));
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
    EXPECT_TRUE(Says(end.Stderr, TopTen, NoPermission));
    EXPECT_TRUE(DataFiles() == before) << "a data file changed";
}

// Every name under the current folder, links not followed: a rewrite leaves no file of its own.
std::set<std::string> Listing() {
    std::set<std::string> names;
    for (const auto &item : fs::recursive_directory_iterator(".")) {
        names.insert(item.path().lexically_relative(".").string());
    }
    return names;
}

// The run folder with a table that a session of no games won enters (the tenth entry at -1),
// open to the unprivileged user.
std::vector<unsigned char> TableThatAnySessionEnters(const support::RunFolder &folder) {
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    std::vector<unsigned char> table = support::ReadBytes(TopTen);
    table[58] = table[59] = 0xFF;
    support::WriteBytes(TopTen, table);
    return table;
}

// The file given to the user the unprivileged runs run as (when the tests run as root; else
// it is the tests' user's already).
bool GiveToRunner(const char *name) {
    return geteuid() != 0 || lchown(name, Nobody, NoGroup) == 0;
}

bool IsLink(const char *name) {
    return fs::is_symlink(fs::symlink_status(name));
}

struct RewriteCase {
    const char *What;
    std::function<bool()> Make; // the odd set-up, in the run folder; false when it cannot be made
    bool Unprivileged;          // run as another user, where permissions count
    int Status;
    const char *Message;          // nullptr: the entry is saved
    const char *Table;            // where the table's bytes end up
    std::function<void()> Check;  // what else must hold afterwards
    const char *Reason = nullptr; // on stderr after the table's name
};

// A group the tests' user belongs to other than the one its new files get; the group nobody's
// for root, who may give a file any group. False when there is none.
bool OtherGroupOfOurs(gid_t &group) {
    if (geteuid() == 0) {
        group = NoGroup;
        return true;
    }
    gid_t groups[256];
    const int count = getgroups(256, groups);
    const gid_t *other =
        std::find_if(groups, groups + std::max(count, 0), [](gid_t g) { return g != getegid(); });
    if (other == groups + std::max(count, 0)) {
        return false;
    }
    group = *other;
    return true;
}

gid_t SharedGroup;
ino_t TargetBefore; // the linked table's file before the rewrite

ino_t FileNumber(const char *name) {
    struct stat status;
    return stat(name, &status) == 0 ? status.st_ino : 0;
}

void ExpectMode(const char *name, uid_t owner, mode_t mode) {
    struct stat status;
    ASSERT_EQ(stat(name, &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_mode & 07777, mode);
}

const std::string Victim = "not the table's\n";

const RewriteCase RewriteCases[] = {
    {"a planted TopTenC.tmp link",
     [] {
         fs::create_directory("elsewhere");
         support::WriteBytes("elsewhere/victim.txt", {Victim.begin(), Victim.end()});
         fs::create_symlink("elsewhere/victim.txt", "TopTenC.tmp");
         return true;
     },
     false, 0, nullptr, TopTen,
     [] {
         const std::vector<unsigned char> victim = support::ReadBytes("elsewhere/victim.txt");
         EXPECT_EQ(std::string(victim.begin(), victim.end()), Victim) << "the victim changed";
         EXPECT_TRUE(IsLink("TopTenC.tmp"));
         EXPECT_FALSE(IsLink(TopTen));
     }},
    {"a linked table",
     [] {
         fs::create_directory("real");
         fs::rename(TopTen, "real/table.dat");
         fs::create_symlink("real/table.dat", TopTen);
         return true;
     },
     false, 0, nullptr, "real/table.dat",
     [] {
         EXPECT_TRUE(IsLink(TopTen)) << "the link was replaced";
         EXPECT_EQ(fs::read_symlink(TopTen), "real/table.dat");
     }},
    {"another user's table rewritten by root",
     [] {
         // Only root can give the table to another user.
         return geteuid() == 0 && chown(TopTen, Nobody, NoGroup) == 0 && chmod(TopTen, 0604) == 0;
     },
     false, 0, nullptr, TopTen,
     [] {
         struct stat status;
         ASSERT_EQ(stat(TopTen, &status), 0);
         EXPECT_EQ(status.st_uid, Nobody);
         EXPECT_EQ(status.st_gid, NoGroup);
         EXPECT_EQ(status.st_mode & 07777, 0604u);
     }},
    {"a read-only table in a folder the user may write",
     [] { return GiveToRunner(".") && GiveToRunner(TopTen) && chmod(TopTen, 0444) == 0; }, true, 1,
     TopTenCannotOpen, TopTen, nullptr, NoPermission},
    {"a writable table in a folder the user may not write",
     [] { return GiveToRunner(TopTen) && chmod(TopTen, 0644) == 0 && chmod(".", 0555) == 0; }, true,
     0, nullptr, TopTen,
     [] {
         struct stat status;
         ASSERT_EQ(stat(TopTen, &status), 0);
         EXPECT_EQ(status.st_mode & 07777, 0644u);
     },
     "no new file can be made beside it (Permission denied): it is rewritten in place"},
    {"a table with a second name kept elsewhere",
     [] {
         fs::create_directory("backup");
         fs::create_hard_link(TopTen, "backup/TopTenC.dat");
         return true;
     },
     false, 0, nullptr, TopTen,
     [] {
         EXPECT_TRUE(fs::equivalent(TopTen, "backup/TopTenC.dat")) << "the names were split";
         EXPECT_EQ(support::ReadBytes("backup/TopTenC.dat"), support::ReadBytes(TopTen));
     }},
    {"a table of the user's own shared with a group",
     [] {
         return OtherGroupOfOurs(SharedGroup) && chown(TopTen, geteuid(), SharedGroup) == 0 &&
                chmod(TopTen, 0664) == 0;
     },
     false, 0, nullptr, TopTen,
     [] {
         struct stat status;
         ASSERT_EQ(stat(TopTen, &status), 0);
         EXPECT_EQ(status.st_uid, geteuid());
         EXPECT_EQ(status.st_gid, SharedGroup) << "the table lost its group";
         EXPECT_EQ(status.st_mode & 07777, 0664u);
     }},
    {"a table with the set-user-ID, set-group-ID and sticky bits",
     [] { return chmod(TopTen, 07644) == 0; }, false, 0, nullptr, TopTen,
     [] { ExpectMode(TopTen, geteuid(), 07644); }},
    {"another user's table the user may write, in a folder of the user's",
     [] {
         // The new file cannot be given back to root: it is removed, the table written over.
         return geteuid() == 0 && GiveToRunner(".") && chmod(TopTen, 0666) == 0;
     },
     true, 0, nullptr, TopTen, [] { ExpectMode(TopTen, 0, 0666); },
     "a new file cannot be given its owner, group and mode (Operation not permitted): it is "
     "rewritten in place"},
    {"a linked table whose own folder the user may write, the link's not",
     [] {
         fs::create_directory("real");
         fs::rename(TopTen, "real/table.dat");
         fs::create_symlink("real/table.dat", TopTen);
         TargetBefore = FileNumber("real/table.dat");
         return GiveToRunner("real") && GiveToRunner("real/table.dat") && chmod(".", 0555) == 0;
     },
     true, 0, nullptr, "real/table.dat",
     [] {
         EXPECT_TRUE(IsLink(TopTen)) << "the link was replaced";
         EXPECT_NE(FileNumber("real/table.dat"), TargetBefore)
             << "written over in place: no new file was made beside the link's target";
     }},
};

// The settings file as a user or another program may leave it. The program always starts and
// ends with status 0; the level row switches the level it read, which is stored only in a
// settings file of its own that it may write; every other file is left as it was, and stderr
// says why.
constexpr const char *Settings = "OptionsC.dat";

std::string Text(const std::vector<unsigned char> &bytes) {
    return {bytes.begin(), bytes.end()};
}

void WriteText(const char *name, const std::string &text) {
    support::WriteBytes(name, {text.begin(), text.end()});
}

struct SettingsCase {
    const char *What;
    std::function<bool()> Make; // in the run folder; false when it cannot be made here
    bool Unprivileged;
    const char *LevelAfter; // the level chosen when the program ends (the row switched it)
    const char *Stored;     // the file's bytes afterwards, through any link; nullptr: as before
    const char *Says;       // a line on stderr about the file; nullptr: nothing at all
    const char *Path = Settings; // where the settings' bytes are
};

const std::string Huge = "cribbage options\nlevel expert\n" + std::string(1 << 20, '#') + "\n";

const SettingsCase SettingsCases[] = {
    {"ours, the expert level",
     [] { return WriteText(Settings, "cribbage options\nlevel expert\n"), true; }, false,
     "standard", "cribbage options\nlevel standard\n", nullptr},
    {"ours, with an option of a later version kept",
     [] { return WriteText(Settings, "cribbage options\ncolour green\nlevel standard\n"), true; },
     false, "expert", "cribbage options\ncolour green\nlevel expert\n", nullptr},
    {"missing", [] { return fs::remove(Settings); }, false, "expert", nullptr,
     "OptionsC.dat: No such file or directory"},
    {"empty", [] { return WriteText(Settings, ""), true; }, false, "expert", nullptr,
     "not a settings file of this game"},
    {"cut short", [] { return WriteText(Settings, "cribbage opt"), true; }, false, "expert",
     nullptr, "not a settings file of this game"},
    {"foreign", [] { return WriteText(Settings, "[Settings]\nlevel=expert\n"), true; }, false,
     "expert", nullptr, "left as it is: the options hold for this run only"},
    {"a damaged level",
     [] { return WriteText(Settings, "cribbage options\nlevel \x01\xff hard\n"), true; }, false,
     "expert", "cribbage options\nlevel expert\n", "line 2 is damaged"},
    {"huge", [] { return WriteText(Settings, Huge), true; }, false, "expert", nullptr,
     "longer than a settings file can be"},
    {"a link to a file elsewhere",
     [] {
         fs::create_directory("real");
         WriteText("real/options", "cribbage options\nlevel expert\n");
         fs::remove(Settings);
         fs::create_symlink("real/options", Settings);
         return true;
     },
     false, "standard", "cribbage options\nlevel standard\n", nullptr, "real/options"},
    {"a link to a place not there",
     [] { return fs::remove(Settings), fs::create_symlink("not-mounted/options", Settings), true; },
     false, "expert", nullptr, "OptionsC.dat: No such file or directory", "not-mounted/options"},
    {"a read-only file",
     [] {
         return WriteText(Settings, "cribbage options\nlevel standard\n"),
                GiveToRunner(".") && GiveToRunner(Settings) && chmod(Settings, 0444) == 0;
     },
     true, "expert", nullptr, "OptionsC.dat: Permission denied"},
    {"a read-only folder",
     [] {
         return WriteText(Settings, "cribbage options\nlevel standard\n"),
                GiveToRunner(Settings) && chmod(Settings, 0644) == 0 && chmod(".", 0555) == 0;
     },
     true, "expert", "cribbage options\nlevel expert\n",
     "no new file can be made beside it (Permission denied): it is rewritten in place"},
};

// The run folder opened to the user the unprivileged runs run as, and a case's odd set-up made
// in it; false (said on stdout, the folder closed again) when the set-up cannot be made here.
bool MadeHere(const support::RunFolder &folder, const std::function<bool()> &Make,
              const char *What) {
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    if (Make()) {
        return true;
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);
    std::printf("not run here: %s\n", What);
    return false;
}

TEST(DamagedSettings, EachGivesTheDefaultsOrWhatItHoldsAndNothingElseChanges) {
    for (const SettingsCase &c : SettingsCases) {
        SCOPED_TRACE(c.What);
        support::RunFolder folder;
        if (!MadeHere(folder, c.Make, c.What)) {
            continue;
        }
        const bool linked = IsLink(Settings);
        const FileState before = StateOf(c.Path);
        auto others = DataFiles();
        others.erase(Settings);
        const Outcome end =
            c.Unprivileged ? RunUnprivileged(Path::LevelRow) : RunTo(Path::LevelRow);
        fs::permissions(folder.Path(), fs::perms::owner_all);
        EXPECT_TRUE(end.Exited) << "the program did not end";
        EXPECT_EQ(end.Status, 0) << end.Screen << end.Stderr;
        EXPECT_EQ(end.Level, c.LevelAfter);
        if (c.Stored != nullptr) {
            EXPECT_EQ(Text(support::ReadBytes(c.Path)), c.Stored);
        } else {
            EXPECT_TRUE(StateOf(c.Path) == before) << "the settings file changed";
        }
        if (c.Says != nullptr) {
            EXPECT_NE(end.Stderr.find(c.Says), std::string::npos) << end.Stderr;
        } else {
            EXPECT_EQ(end.Stderr, "");
        }
        EXPECT_EQ(IsLink(Settings), linked) << "a link was replaced, or a file made a link";
        auto othersAfter = DataFiles();
        othersAfter.erase(Settings);
        EXPECT_TRUE(othersAfter == others) << "another data file changed";
        for (const std::string &name : Listing()) {
            EXPECT_EQ(name.rfind(".cribbage-rewrite.", 0), std::string::npos)
                << name << " was left";
        }
    }
}

TEST(OddTopTen, EachRewriteSavesTheEntryOrLeavesTheTableAsItWas) {
    for (const RewriteCase &c : RewriteCases) {
        SCOPED_TRACE(c.What);
        support::RunFolder folder;
        TableThatAnySessionEnters(folder);
        if (!c.Make()) {
            fs::permissions(folder.Path(), fs::perms::owner_all);
            std::printf("not run here: %s\n", c.What);
            continue;
        }
        const std::vector<unsigned char> before = support::ReadBytes(c.Table);
        const std::set<std::string> names = Listing();
        const Outcome end =
            c.Unprivileged ? RunUnprivileged(Path::ExitGame) : RunTo(Path::ExitGame);
        fs::permissions(folder.Path(), fs::perms::owner_all);
        EXPECT_TRUE(end.Exited) << "the program did not end";
        EXPECT_EQ(end.Status, c.Status);
        const std::vector<unsigned char> after = support::ReadBytes(c.Table);
        if (c.Message != nullptr) {
            EXPECT_NE(end.Screen.find(c.Message), std::string::npos) << end.Screen;
            EXPECT_EQ(after, before) << "the table changed";
        } else {
            EXPECT_NE(after, before) << "the entry was not saved";
            EXPECT_EQ(support::TopTenProblem(before, after, 0), "");
        }
        EXPECT_EQ(Listing(), names) << "a file was left behind or removed";
        if (c.Check) {
            c.Check();
        }
        if (c.Reason != nullptr) {
            EXPECT_TRUE(Says(end.Stderr, TopTen, c.Reason));
        }
    }
}

// Two copies of the program in one folder, both at the initials editor with the table read
// before either saves: the first saves, then the second; both entries are kept.
TEST(OddTopTen, TwoCopiesAtOnceKeepBothEntries) {
    support::RunFolder folder;
    std::vector<unsigned char> table = TableThatAnySessionEnters(folder);
    table[52] = table[53] = 0xFF; // the ninth entry at -1 as well: two sessions of none enter
    support::WriteBytes(TopTen, table);
    const std::set<std::string> names = Listing();
    int ready[2], go[2][2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go[0]), 0);
    ASSERT_EQ(pipe(go[1]), 0);
    const auto Copy = [&](int which, const char *initials) {
        return Start(Path::ExitGame, false, {initials, [&, which] {
                                                 char signal = 'R';
                                                 EXPECT_EQ(write(ready[1], &signal, 1), 1);
                                                 EXPECT_EQ(read(go[which][0], &signal, 1), 1);
                                             }});
    };
    const Child first = Copy(0, "AAA"), second = Copy(1, "BBB");
    char signal;
    for (int i = 0; i < 2; i++) {
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "a copy never reached the initials editor";
    }
    const char Go = 'G';
    ASSERT_EQ(write(go[0][1], &Go, 1), 1);
    const ChildEnd firstEnd = Finish(first);
    ASSERT_EQ(write(go[1][1], &Go, 1), 1);
    const ChildEnd secondEnd = Finish(second);
    for (int fd : {ready[0], ready[1], go[0][0], go[0][1], go[1][0], go[1][1]}) {
        close(fd);
    }
    EXPECT_EQ(firstEnd.Run.Status, 0);
    EXPECT_EQ(secondEnd.Run.Status, 0);
    const std::vector<unsigned char> after = support::ReadBytes(TopTen);
    const std::vector<unsigned char> expected = [&] {
        std::vector<unsigned char> bytes = table;
        const char entries[] = "AAA\0\0\0BBB\0\0";
        std::copy(entries, entries + 12, bytes.begin() + 48); // with the last zero
        return bytes;
    }();
    EXPECT_EQ(after, expected) << "the table does not hold AAA and then BBB in places 9 and 10";
    EXPECT_EQ(Listing(), names) << "a file was left behind";
}

// How many wait for a lock on the file (as /proc/locks lists them: "-> FLOCK ... 08:01:INODE").
int WaitingForLock(const char *file) {
    struct stat status;
    if (stat(file, &status) != 0) {
        return -1;
    }
    const std::string inode = ":" + std::to_string(status.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    int waiting = 0;
    for (std::string line; std::getline(locks, line);) {
        waiting += line.find("->") != std::string::npos && line.find(inode) != std::string::npos;
    }
    return waiting;
}

// Two copies save at the same instant: a third holds the table's lock until both wait for it
// on the same file, then lets go. The one that takes the lock first replaces the file; the
// other then holds the lock of a file no longer named so, and must take the lock again on the
// new one and add its entry to what the first saved.
TEST(OddTopTen, TwoCopiesSavingAtTheSameInstantKeepBothEntries) {
    support::RunFolder folder;
    std::vector<unsigned char> table = TableThatAnySessionEnters(folder);
    table[52] = table[53] = 0xFF;
    support::WriteBytes(TopTen, table);
    const std::set<std::string> names = Listing();
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const auto Copy = [&](const char *initials) {
        return Start(Path::ExitGame, false, {initials, [&] {
                                                 char signal = 'R';
                                                 EXPECT_EQ(write(ready[1], &signal, 1), 1);
                                                 EXPECT_EQ(read(go[0], &signal, 1), 1);
                                             }});
    };
    const Child first = Copy("AAA"), second = Copy("BBB");
    char signal;
    for (int i = 0; i < 2; i++) {
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "a copy never reached the initials editor";
    }
    const int holder = open(TopTen, O_RDWR | O_CLOEXEC); // after the forks: its lock is its own
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    ASSERT_EQ(write(go[1], "GG", 2), 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (WaitingForLock(TopTen) < 2 && std::chrono::steady_clock::now() < deadline) {
        usleep(1000);
    }
    const int waiting = WaitingForLock(TopTen);
    close(holder);
    const ChildEnd firstEnd = Finish(first), secondEnd = Finish(second);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) {
        close(fd);
    }
    ASSERT_EQ(waiting, 2) << "the two copies did not both wait for the lock";
    EXPECT_EQ(firstEnd.Run.Status, 0) << firstEnd.Run.Screen << firstEnd.Run.Stderr;
    EXPECT_EQ(secondEnd.Run.Status, 0) << secondEnd.Run.Screen << secondEnd.Run.Stderr;
    const std::vector<unsigned char> after = support::ReadBytes(TopTen);
    const auto Expected = [&](const char *entries) {
        std::vector<unsigned char> bytes = table;
        std::copy(entries, entries + 12, bytes.begin() + 48);
        return bytes;
    };
    EXPECT_TRUE(after == Expected("AAA\0\0\0BBB\0\0") || after == Expected("BBB\0\0\0AAA\0\0"))
        << "the table does not hold both entries in places 9 and 10";
    EXPECT_EQ(Listing(), names) << "a file was left behind";
}

// The current folder, for this process alone, on a file system of its own with no room left: a
// small tmpfs holding the data files as they are and a filler that takes up the rest. Root
// mounts it in a mount namespace of its own; another user in a user namespace of its own too,
// where the system allows those (Debian does). False when neither can be had.
bool FullFileSystemHere() {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const char *name : support::DataFiles) {
        files[name] = support::ReadBytes(name);
    }
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const auto Write = [](const char *file, const std::string &text) {
        std::ofstream out(file);
        return static_cast<bool>(out << text << std::flush);
    };
    if (uid == 0
            ? unshare(CLONE_NEWNS) != 0
            : unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !Write("/proc/self/setgroups", "deny") ||
                  !Write("/proc/self/uid_map",
                         std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
                  !Write("/proc/self/gid_map",
                         std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
        return false;
    }
    const std::string here = fs::current_path();
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("cribbage-full", here.c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0 ||
        chdir(here.c_str()) != 0) {
        return false;
    }
    for (const auto &[name, bytes] : files) {
        support::WriteBytes(name, bytes);
    }
    const int filler = open("filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::vector<char> block(4096);
    while (write(filler, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(filler);
    return full;
}

// A session that enters the table when the disk is full: the new table cannot be written, the
// old one stays whole, and the program says so with the system's reason.
TEST(OddTopTen, AFullDiskKeepsTheTableAndSaysWhy) {
    support::RunFolder folder;
    TableThatAnySessionEnters(folder);
    const Child child =
        Start(Path::ExitGame, false, {},
              {FullFileSystemHere, [] {
                   std::string names;
                   for (const std::string &name : Listing()) {
                       names += name + " ";
                   }
                   return Fields({names, [] {
                                      const auto table = support::ReadBytes(TopTen);
                                      return std::string(table.begin(), table.end());
                                  }()});
               }});
    const std::vector<unsigned char> before = support::ReadBytes(TopTen);
    const ChildEnd end = Finish(child);
    if (end.Status == CannotEnter) {
        GTEST_SKIP() << "no file system of its own can be mounted here";
    }
    EXPECT_TRUE(end.Run.Exited);
    EXPECT_EQ(end.Run.Status, 1);
    EXPECT_NE(end.Run.Screen.find("ERROR: Can not close inoutput file"), std::string::npos)
        << end.Run.Screen;
    EXPECT_TRUE(Says(end.Run.Stderr, TopTen, "No space left on device"));
    const std::vector<std::string> inside = Unfields(end.Inside);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0],
              "CRDDKCRI.dat OptionsC.dat StatsC.dat TopTenC.dat TopTenX.dat filler instrcr.dat ")
        << "a file was left behind or removed";
    EXPECT_EQ(inside[1], std::string(before.begin(), before.end())) << "the table changed";
}

// The names of a rewrite's new tables begin so.
constexpr const char *NewTable = ".cribbage-rewrite.TopTenC.dat.";

// A session's run in a child process, sent the signal as soon as its new table is begun (a long
// tail after the table makes the write take a while). Sent tells whether it was.
ChildEnd SignalledAtTheNewTable(int sig, bool &sent, bool unprivileged = false) {
    sent = false;
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, ".", IN_CREATE) < 0) {
        return {};
    }
    const Child child = Start(Path::ExitGame, unprivileged);
    for (pollfd ready{watch, POLLIN, 0}; !sent && poll(&ready, 1, 30000) == 1;) {
        alignas(inotify_event) char events[4096];
        const ssize_t got = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            if (event->len > 0 && std::string(event->name).rfind(NewTable, 0) == 0) {
                sent = kill(child.Pid, sig) == 0;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return Finish(child);
}

std::vector<unsigned char> LongTable(const support::RunFolder &folder) {
    std::vector<unsigned char> table = TableThatAnySessionEnters(folder);
    table.resize(64 << 20, 'x');
    support::WriteBytes(TopTen, table);
    return table;
}

// The one name a rewrite killed outright (SIGKILL) leaves beside the names there before: its new
// table. Empty, after a failure, when it left none or more.
std::string LeftByAKilledRewrite(const std::set<std::string> &names, bool unprivileged = false) {
    bool sent;
    const ChildEnd killed = SignalledAtTheNewTable(SIGKILL, sent, unprivileged);
    EXPECT_TRUE(sent) << "the new table was never begun";
    EXPECT_EQ(killed.Signal, SIGKILL);
    std::set<std::string> left = Listing();
    for (const std::string &name : names) {
        left.erase(name);
    }
    EXPECT_EQ(left.size(), 1u) << "the killed rewrite left no new table behind";
    return left.size() == 1 ? *left.begin() : "";
}

// A hang-up, interrupt or terminate while the new table is written: the program finishes the
// write or leaves the old table, and no file of its own.
TEST(OddTopTen, SignalsDuringTheWriteLoseNothing) {
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        support::RunFolder folder;
        const std::vector<unsigned char> table = LongTable(folder);
        const std::set<std::string> names = Listing();
        bool sent;
        const ChildEnd end = SignalledAtTheNewTable(sig, sent);
        EXPECT_TRUE(sent) << "the new table was never begun";
        EXPECT_EQ(end.Signal, sig) << "the program did not end by the signal";
        const std::vector<unsigned char> after = support::ReadBytes(TopTen);
        if (after != table) {
            EXPECT_EQ(support::TopTenProblem(table, after, 0), "");
        }
        EXPECT_EQ(Listing(), names) << "a file was left behind";
    }
}

// A rewrite killed outright leaves its new file behind; the next rewrite removes it, and only
// it: names beside the table that look alike but are not its own stay, and so do the names a
// person gives a copy (and older builds gave their new tables, which no one can tell apart).
TEST(OddTopTen, TheNextRewriteRemovesWhatAKilledOneLeft) {
    support::RunFolder folder;
    const std::vector<unsigned char> table = LongTable(folder);
    const std::string alike = NewTable;
    std::vector<std::string> kept;
    for (const char *tail : {"AAAAA", "AAAAAAA", "AA-AAA", "AAAAAA.old"}) {
        kept.push_back(alike + tail);
    }
    for (const char *copy : {"TopTenC.dat.backup", "TopTenC.dat.AAAAAA", "TopTenC.dat.old"}) {
        kept.push_back(copy);
    }
    for (const std::string &name : kept) {
        support::WriteBytes(name, {'o', 'k'});
    }
    fs::create_directory(alike + "BBBBBB");
    fs::create_symlink(alike + "AAAAA", alike + "CCCCCC");
    fs::create_hard_link(alike + "AAAAA", alike + "DDDDDD");
    if (geteuid() == 0) { // a file of another user's
        support::WriteBytes(alike + "EEEEEE", {'o', 'k'});
        ASSERT_EQ(chown((alike + "EEEEEE").c_str(), Nobody, NoGroup), 0);
    }
    const std::set<std::string> names = Listing();
    const std::string left = LeftByAKilledRewrite(names);
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(support::ReadBytes(TopTen), table) << "the killed rewrite changed the table";

    const Outcome next = RunTo(Path::ExitGame);
    EXPECT_EQ(next.Status, 0);
    EXPECT_EQ(Listing(), names) << "the leftover " << left
                                << " is still there, or a look-alike was removed";
    for (const std::string &name : kept) {
        EXPECT_EQ(support::ReadBytes(name), (std::vector<unsigned char>{'o', 'k'})) << name;
    }
    const std::vector<unsigned char> after = support::ReadBytes(TopTen);
    EXPECT_NE(after, table) << "the entry was not saved";
    for (const std::string &name : names) {
        if (name.rfind(alike, 0) == 0) {
            fs::remove_all(name);
        }
    }
    EXPECT_EQ(support::TopTenProblem(table, after, 0), "");
}

// A table followed by a tail of gigabytes that are nearly all holes (as `truncate -s 10G` makes
// one): BIG WINNERS reads only the table, and a save copies only what the tail holds, in a
// process whose address space is far smaller than the file. The saved file keeps every byte of
// the tail and takes no more room on the disk than before.
TEST(OddTopTen, AHugeSparseTableIsShownAndSavedInLittleMemory) {
    support::RunFolder folder;
    TableThatAnySessionEnters(folder);
    constexpr off_t Size = off_t{4} << 30;
    constexpr long MostKiB = 1 << 20; // 1 GiB
    const std::pair<off_t, std::string> marks[] = {
        {60, "right after"}, {off_t{1} << 20, "at 1 MiB"}, {Size - 4, "end."}};
    const auto ReadAt = [](off_t at, size_t length) {
        std::string bytes(length, '\0');
        const int fd = open(TopTen, O_RDONLY | O_CLOEXEC);
        const ssize_t got = pread(fd, bytes.data(), length, at);
        close(fd);
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return bytes;
    };
    {
        const int fd = open(TopTen, O_WRONLY | O_CLOEXEC);
        for (const auto &[at, text] : marks) {
            ASSERT_EQ(pwrite(fd, text.data(), text.size(), at), static_cast<ssize_t>(text.size()));
        }
        close(fd);
    }
    const std::string table = ReadAt(0, 60);
    struct stat before;
    ASSERT_EQ(stat(TopTen, &before), 0);
    ASSERT_EQ(before.st_size, Size);
    const std::set<std::string> names = Listing();
    // Not under AddressSanitizer, whose shadow memory does not fit such a limit: there the
    // memory the process held at its peak tells.
    const Surroundings limited{[] {
#if !defined(__SANITIZE_ADDRESS__)
                                   const rlimit space{rlim_t{2} << 30, rlim_t{2} << 30};
                                   return setrlimit(RLIMIT_AS, &space) == 0;
#else
                                   return true;
#endif
                               },
                               nullptr};
    for (const Path path : {Path::BigWinners, Path::ExitGame}) {
        SCOPED_TRACE(path == Path::BigWinners ? "BIG WINNERS" : "EXIT GAME");
        const ChildEnd end = Finish(Start(path, false, {}, limited));
        EXPECT_EQ(end.Signal, 0) << "the program was ended by " << strsignal(end.Signal);
        EXPECT_EQ(end.Status, 0) << "the run did not finish (5: it threw, as std::bad_alloc)";
        EXPECT_EQ(end.Run.Status, 0) << end.Run.Screen << end.Run.Stderr;
        EXPECT_LT(end.PeakKiB, MostKiB) << "the program held " << end.PeakKiB << " KiB";
    }
    struct stat after;
    ASSERT_EQ(stat(TopTen, &after), 0);
    EXPECT_EQ(after.st_size, Size);
    for (const auto &[at, text] : marks) {
        EXPECT_EQ(ReadAt(at, text.size()), text) << "the tail lost what it held at " << at;
    }
    const std::string saved = ReadAt(0, 60);
    EXPECT_EQ(support::TopTenProblem({table.begin(), table.end()}, {saved.begin(), saved.end()}, 0),
              "");
    EXPECT_NE(saved, table) << "the entry was not saved";
    EXPECT_LE(after.st_blocks, before.st_blocks + 64) << "the holes were filled in";
    EXPECT_EQ(Listing(), names) << "a file was left behind";
}

// What a killed rewrite of the table's owner left is removed by the next rewrite, whoever makes
// it: here the table and the leftover are another user's, and root saves.
TEST(OddTopTen, TheOwnersLeftoverIsRemovedWhenAnotherUserSaves) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can run the program as another user";
    }
    support::RunFolder folder;
    const std::vector<unsigned char> table = LongTable(folder);
    ASSERT_TRUE(GiveToRunner(".") && GiveToRunner(TopTen));
    const std::set<std::string> names = Listing();
    const std::string left = LeftByAKilledRewrite(names, true);
    ASSERT_FALSE(left.empty());
    struct stat leftover;
    ASSERT_EQ(lstat(left.c_str(), &leftover), 0);
    ASSERT_EQ(leftover.st_uid, Nobody) << "the leftover is the table's owner's";

    const Outcome next = RunTo(Path::ExitGame);
    EXPECT_EQ(next.Status, 0) << next.Stderr;
    EXPECT_EQ(Listing(), names) << "the owner's leftover " << left << " is still there";
    EXPECT_EQ(support::TopTenProblem(table, support::ReadBytes(TopTen), 0), "");
    ExpectMode(TopTen, Nobody, 0644);
}

// A file system that keeps no locks (flock fails with ENOLCK, as on some network file systems;
// here a seccomp filter of the child's own makes it so): the rewrite goes on without one.
bool NoLocksHere() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{sizeof filter / sizeof filter[0], filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        return false;
    }
    const int fd = open(TopTen, O_RDONLY | O_CLOEXEC);
    const bool refused = flock(fd, LOCK_EX) != 0 && errno == ENOLCK;
    close(fd);
    return refused;
}

TEST(OddTopTen, WithoutLocksTheEntryIsSaved) {
    support::RunFolder folder;
    const std::vector<unsigned char> before = TableThatAnySessionEnters(folder);
    const std::set<std::string> names = Listing();
    const ChildEnd end = Finish(Start(Path::ExitGame, false, {}, {NoLocksHere, nullptr}));
    if (end.Status == CannotEnter) {
        GTEST_SKIP() << "no seccomp filter can be had here";
    }
    EXPECT_TRUE(end.Run.Exited);
    EXPECT_EQ(end.Run.Status, 0) << end.Run.Screen << end.Run.Stderr;
    const std::vector<unsigned char> after = support::ReadBytes(TopTen);
    EXPECT_NE(after, before) << "the entry was not saved";
    EXPECT_EQ(support::TopTenProblem(before, after, 0), "");
    EXPECT_EQ(Listing(), names) << "a file was left behind";
}

// Another program damages or removes the table while the user types the initials: the program
// says so, and leaves what is there as it is.
TEST(OddTopTen, ATableSpoiltWhileTheInitialsAreTypedIsLeftAsItIs) {
    const struct {
        const char *What;
        std::function<void()> Spoil;
        const char *Message, *Reason;
    } Cases[] = {
        {"cut short", [] { fs::resize_file(TopTen, 40); }, TopTenDamaged, nullptr},
        {"removed", [] { fs::remove(TopTen); }, TopTenCannotOpen, NoSuchFile},
        {"a folder now", [] { fs::remove(TopTen), fs::create_directory(TopTen); }, TopTenCannotOpen,
         IsAFolder},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.What);
        support::RunFolder folder;
        TableThatAnySessionEnters(folder);
        std::map<std::string, FileState> spoilt;
        std::set<std::string> names;
        const Outcome end = RunTo(Path::ExitGame, {"XYZ", [&] {
                                                       c.Spoil();
                                                       spoilt = DataFiles();
                                                       names = Listing();
                                                   }});
        EXPECT_TRUE(end.Exited);
        EXPECT_EQ(end.Status, 1);
        EXPECT_NE(end.Screen.find(c.Message), std::string::npos) << end.Screen;
        if (c.Reason != nullptr) {
            EXPECT_TRUE(Says(end.Stderr, TopTen, c.Reason));
        }
        EXPECT_TRUE(DataFiles() == spoilt) << "the spoilt table was changed";
        EXPECT_EQ(Listing(), names) << "a file was left behind";
    }
}

// A game left at EXIT GAME is counted as abandoned in the statistics file, through the same
// safe rewrite as the top-ten table; a file that is damaged, huge, unreadable, no ordinary file
// or not there is said so on stderr and left as it is, and the game ends as ever. A link stays
// a link, a second name keeps its content, a read-only folder has the file rewritten in place.
TEST(OddStatistics, AnAbandonedGameIsCountedOrTheFileLeftAsItIs) {
    const auto TextOf = [](const char *file) { return Text(support::ReadBytes(file)); };
    const auto Abandoned = [](const std::string &text) {
        return text.find("abandoned 1\n") != std::string::npos;
    };
    const struct {
        const char *What;
        std::function<bool()> Make;
        bool Unprivileged, Counted;
        const char *Where;  // the file that holds the counts
        const char *Reason; // on stderr after the file's name; nullptr: none
    } Cases[] = {
        {"an ordinary file", [] { return true; }, false, true, Stats, nullptr},
        {"cut short",
         [] {
             fs::resize_file(Stats, fs::file_size(Stats) / 2);
             return true;
         },
         false, false, Stats, StatsDamaged},
        {"huge",
         [] {
             std::vector<unsigned char> bytes = support::ReadBytes(Stats);
             bytes.resize(64 << 20, '\n');
             support::WriteBytes(Stats, bytes);
             return true;
         },
         false, false, Stats, StatsDamaged},
        {"a link",
         [] {
             fs::create_directory("real");
             fs::rename(Stats, "real/stats.dat");
             fs::create_symlink("real/stats.dat", Stats);
             return true;
         },
         false, true, "real/stats.dat", nullptr},
        {"a file with a second name",
         [] {
             fs::create_directory("backup");
             fs::create_hard_link(Stats, "backup/StatsC.dat");
             return true;
         },
         false, true, "backup/StatsC.dat", nullptr},
        {"read-only",
         [] { return GiveToRunner(".") && GiveToRunner(Stats) && chmod(Stats, 0444) == 0; }, true,
         false, Stats, NoPermission},
        {"writable in a folder the user may not write",
         [] { return GiveToRunner(Stats) && chmod(Stats, 0644) == 0 && chmod(".", 0555) == 0; },
         true, true, Stats,
         "no new file can be made beside it (Permission denied): it is rewritten in place"},
        {"a folder", [] { return fs::remove(Stats) && fs::create_directory(Stats); }, false, false,
         nullptr, IsAFolder},
        {"a FIFO", [] { return fs::remove(Stats) && mkfifo(Stats, 0644) == 0; }, false, false,
         nullptr, NotOrdinary},
        {"missing", [] { return fs::remove(Stats); }, false, false, nullptr, NoSuchFile},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.What);
        support::RunFolder folder;
        if (!MadeHere(folder, c.Make, c.What)) {
            continue;
        }
        const std::string before = c.Where != nullptr ? TextOf(c.Where) : "";
        const std::set<std::string> names = Listing();
        auto others = DataFiles();
        others.erase(Stats);
        const Outcome end =
            c.Unprivileged ? RunUnprivileged(Path::GameLeft) : RunTo(Path::GameLeft);
        fs::permissions(folder.Path(), fs::perms::owner_all);
        EXPECT_TRUE(end.Exited);
        EXPECT_EQ(end.Status, 0) << end.Screen << end.Stderr;
        if (c.Where != nullptr) {
            EXPECT_EQ(Abandoned(TextOf(c.Where)), c.Counted) << TextOf(c.Where).substr(0, 300);
            if (!c.Counted) {
                EXPECT_EQ(TextOf(c.Where), before) << "the file was changed";
            }
        }
        if (c.Reason != nullptr) {
            EXPECT_TRUE(Says(end.Stderr, Stats, c.Reason));
        }
        auto othersAfter = DataFiles();
        othersAfter.erase(Stats);
        EXPECT_TRUE(othersAfter == others) << "another data file changed";
        EXPECT_EQ(Listing(), names) << "a file was left behind or removed";
    }
}

} // namespace
