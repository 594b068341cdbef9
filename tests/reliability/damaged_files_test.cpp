// Each data file missing, empty, cut short, a folder or a FIFO in its place, unreadable, or (the
// picture file) all zeros, met where the program reads it: a message that says so, exit status
// 1, no crash, and no data file changed. Then the top-ten rewrite in the odd places users and
// attackers make: two copies at once, planted and followed links, other owners, read-only files
// and folders, signals during the write.
#include "tests/support/folders.h"
#include "tests/support/program.h"
#include "tests/support/topten_file.h"

#include "core/gamestate.h"
#include "platform/console.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, Truncated, Folder, Unreadable, Fifo, Zeroed };
enum class Path { Start, BigWinners, Instructions, ExitGame };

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
    std::string Screen;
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
    const int rows[] = {0, 2, 1, 4};
    Row(1000, rows[static_cast<int>(path)]);
    Row(5000, 4);
    bool typed = false;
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
    Outcome outcome{end.How == support::ProgramEnd::Exited, end.Status, Screen()};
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

Child Start(Path path, bool unprivileged, const Script &script = {}) {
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
        const Outcome outcome = RunTo(path, script);
        const std::string report = std::to_string(outcome.Exited) + " " +
                                   std::to_string(outcome.Status) + " " + outcome.Screen;
        const ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    close(channel[1]);
    return {child, channel[0]};
}

// How the child ended: its run's outcome, or the signal that ended it.
struct ChildEnd {
    Outcome Run;
    int Signal = 0;
};

ChildEnd Finish(const Child &child) {
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(child.Report, buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(child.Report);
    int wstatus = 0;
    waitpid(child.Pid, &wstatus, 0);
    ChildEnd end;
    if (WIFSIGNALED(wstatus)) {
        end.Signal = WTERMSIG(wstatus);
    } else if (WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 && report.size() > 4) {
        end.Run.Exited = report[0] == '1';
        end.Run.Status = std::stoi(report.substr(2));
        end.Run.Screen = report.substr(report.find(' ', 2) + 1);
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
    {Pictures, Damage::Fifo, Path::Start, 1, CannotOpen},
    {TopTen, Damage::Fifo, Path::BigWinners, 1, TopTenCannotOpen},
    {TopTen, Damage::Fifo, Path::ExitGame, 1, TopTenCannotOpen},
    {Instructions, Damage::Fifo, Path::Instructions, 1, CannotOpen},
    {Pictures, Damage::Zeroed, Path::Start, 1, PicturesDamaged},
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
    const char *Message;         // nullptr: the entry is saved
    const char *Table;           // where the table's bytes end up
    std::function<void()> Check; // what else must hold afterwards
};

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
     TopTenCannotOpen, TopTen, nullptr},
    {"a writable table in a folder the user may not write",
     [] { return GiveToRunner(TopTen) && chmod(TopTen, 0644) == 0 && chmod(".", 0555) == 0; }, true,
     0, nullptr, TopTen,
     [] {
         struct stat status;
         ASSERT_EQ(stat(TopTen, &status), 0);
         EXPECT_EQ(status.st_mode & 07777, 0644u);
     }},
};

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

// A hang-up, interrupt or terminate while the new table is written (a long tail after the table
// makes the write take a while): the program finishes the write or leaves the old table, and
// no file of its own.
TEST(OddTopTen, SignalsDuringTheWriteLoseNothing) {
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        support::RunFolder folder;
        std::vector<unsigned char> table = TableThatAnySessionEnters(folder);
        table.resize(64 << 20, 'x');
        support::WriteBytes(TopTen, table);
        const std::set<std::string> names = Listing();
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, ".", IN_CREATE), 0);
        const Child child = Start(Path::ExitGame, false);
        bool sent = false;
        for (pollfd ready{watch, POLLIN, 0}; !sent && poll(&ready, 1, 30000) == 1;) {
            alignas(inotify_event) char events[4096];
            const ssize_t got = read(watch, events, sizeof events);
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                if (event->len > 0 && std::string(event->name).rfind("TopTenC.dat.", 0) == 0) {
                    sent = kill(child.Pid, sig) == 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        close(watch);
        const ChildEnd end = Finish(child);
        EXPECT_TRUE(sent) << "the new table was never begun";
        EXPECT_EQ(end.Signal, sig) << "the program did not end by the signal";
        const std::vector<unsigned char> after = support::ReadBytes(TopTen);
        if (after != table) {
            EXPECT_EQ(support::TopTenProblem(table, after, 0), "");
        }
        EXPECT_EQ(Listing(), names) << "a file was left behind";
    }
}

} // namespace
