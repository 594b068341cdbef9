// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The game where a window is hard to have: no display at all, a display that never answers, a
// memory limit that breaks the accelerated renderer, F11 on an X server without a window
// manager.
#include "platform/sdl/letterbox.h"
#include "tests/support/folders.h"
#include "tests/support/window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the game printed on its terminal (a pseudo-terminal) until the text came or the time ran
// out.
std::string ReadUntil(int terminal, const std::string &text, std::chrono::milliseconds most) {
    std::string printed;
    const auto end = Clock::now() + most;
    while (printed.find(text) == std::string::npos && Clock::now() < end) {
        pollfd in{terminal, POLLIN, 0};
        if (poll(&in, 1, 100) == 1) {
            char buffer[512];
            const ssize_t got = read(terminal, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            printed.append(buffer, static_cast<size_t>(got));
        }
    }
    return printed;
}

// The exit status once the game ends within the time; -1 when it runs on (it is then killed).
int StatusWithin(pid_t game, std::chrono::milliseconds most) {
    const auto end = Clock::now() + most;
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool RunsAfter(pid_t game, std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
    int status = 0;
    return waitpid(game, &status, WNOHANG) == 0;
}

// The game started on a pseudo-terminal in a run folder of its own, with the display and video
// driver the environment names (nullptr: not set); or, not OnTerminal, with no terminal at all
// (as from a desktop's menu), its output dropped, so that no hang-up reaches what it leaves when
// it ends.
struct TerminalRun {
    support::RunFolder Folder;
    int Terminal = -1;
    pid_t Game = -1;
    TerminalRun(const char *VideoDriver, const char *Display, bool OnTerminal = true) {
        Game = OnTerminal ? forkpty(&Terminal, nullptr, nullptr, nullptr) : fork();
        if (Game != 0) {
            return;
        }
        if (!OnTerminal) {
            const int null = open("/dev/null", O_RDWR);
            for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
                dup2(null, fd);
            }
        }
        using Setting = std::pair<const char *, const char *>;
        for (const auto &[name, value] :
             {Setting{"SDL_VIDEODRIVER", VideoDriver}, Setting{"DISPLAY", Display},
              Setting{"WAYLAND_DISPLAY", nullptr}, Setting{"XDG_RUNTIME_DIR", nullptr}}) {
            value != nullptr ? setenv(name, value, 1) : unsetenv(name);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(CRIBBAGE_GAME, CRIBBAGE_GAME, static_cast<char *>(nullptr));
        _exit(127);
    }
    ~TerminalRun() {
        if (Game > 0) {
            StatusWithin(Game, std::chrono::milliseconds(0));
        }
        if (Terminal >= 0) {
            close(Terminal);
        }
    }
};

constexpr const char *GraphicsMessage = "Graphics error: Cannot open the graphics screen: ";
constexpr const char *KeyPrompt = "Press any key to halt:";

// The game started from a terminal with no display (as over ssh or on a text console): unless
// the user names SDL's video driver, it says it cannot open the screen, waits for a key and
// ends with status 1. What SDL's drivers say about finding no display (as Wayland's
// "XDG_RUNTIME_DIR is invalid or not set") is not printed before it.
TEST(NoWindow, TheGraphicsMessageAKeyAndStatusOne) {
    struct Case {
        const char *What, *VideoDriver, *Display;
    };
    const Case cases[] = {
        {"no display at all", nullptr, nullptr},
        {"an empty SDL_VIDEODRIVER", "", nullptr},
        {"the X driver named and no X server", "x11", ":9999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        TerminalRun run(c.VideoDriver, c.Display);
        ASSERT_GT(run.Game, 0);
        const std::string printed = ReadUntil(run.Terminal, KeyPrompt, std::chrono::seconds(20));
        EXPECT_EQ(printed.find(GraphicsMessage), 0u) << printed;
        ASSERT_NE(printed.find(KeyPrompt), std::string::npos) << printed;
        EXPECT_TRUE(RunsAfter(run.Game, std::chrono::milliseconds(300))) << "waits for the key";
        ASSERT_EQ(write(run.Terminal, "x", 1), 1);
        EXPECT_EQ(StatusWithin(run.Game, std::chrono::seconds(10)), 1);
        run.Game = -1;
    }
}

// An X server of the test's own that accepts every connection and never answers (a server that
// hangs): it listens on the display number's socket in the abstract namespace, where the X
// library looks first, and holds the number's lock file, so that no other server takes it.
class SilentXServer {
  public:
    SilentXServer() {
        for (int number = 600 + getpid() % 1000; number < 2600 && Socket < 0; ++number) {
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            const int held = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
            if (held < 0) {
                continue;
            }
            const std::string pid = std::to_string(getpid());
            const std::string text = std::string(10 - pid.size(), ' ') + pid + "\n";
            const bool written = write(held, text.data(), text.size()) == ssize_t(text.size());
            close(held);
            const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            std::copy(path.begin(), path.end(), address.sun_path + 1); // sun_path[0]: abstract
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (written && listener >= 0 &&
                bind(listener, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
                listen(listener, 16) == 0) {
                Socket = listener;
                Lock = lock;
                Display = ":" + std::to_string(number);
            } else {
                if (listener >= 0) {
                    close(listener);
                }
                unlink(lock.c_str());
            }
        }
    }
    ~SilentXServer() {
        if (Socket >= 0) {
            close(Socket);
            unlink(Lock.c_str());
        }
    }
    SilentXServer(const SilentXServer &) = delete;
    SilentXServer &operator=(const SilentXServer &) = delete;
    std::string Display; // empty when no number could be had
  private:
    int Socket = -1;
    std::string Lock;
};

// The processes whose parent is the given one.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto &entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string stat = support::ReadFile(entry.path() / "stat");
        const size_t end = stat.rfind(')');
        int ppid = 0;
        if (end != std::string::npos &&
            std::sscanf(stat.c_str() + end + 1, " %*c %d", &ppid) == 1 && ppid == parent) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

// While this lives, the processes orphaned below this one (a child left behind by the game)
// become this one's children, so that a test can see them; they are gone when it ends.
class Subreaper {
  public:
    Subreaper() {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~Subreaper() {
        for (const pid_t left : ChildrenOf(getpid())) {
            kill(left, SIGKILL);
            waitpid(left, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    Subreaper(const Subreaper &) = delete;
    Subreaper &operator=(const Subreaper &) = delete;
    // The processes left behind within the time: none once those that end have been reaped.
    std::vector<pid_t> LeftAfter(std::chrono::milliseconds most) const {
        const auto end = Clock::now() + most;
        std::vector<pid_t> left;
        do {
            while (waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            left = ChildrenOf(getpid());
            if (!left.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } while (!left.empty() && Clock::now() < end);
        return left;
    }
};

// A display that accepts the connection and never answers: within a few seconds the game says it
// cannot open the screen, waits for a key and ends with status 1; ended by a signal meanwhile, it
// leaves no process behind (the child that tries the display first).
TEST(NoWindow, ADisplayThatNeverAnswers) {
    const SilentXServer server;
    ASSERT_FALSE(server.Display.empty()) << "no display number could be had";
    {
        SCOPED_TRACE("waited for");
        const Subreaper reaper;
        TerminalRun run(nullptr, server.Display.c_str());
        ASSERT_GT(run.Game, 0);
        const std::string printed = ReadUntil(run.Terminal, KeyPrompt, std::chrono::seconds(20));
        EXPECT_EQ(printed.find(std::string(GraphicsMessage) + "the display " + server.Display +
                               " does not answer"),
                  0u)
            << printed;
        ASSERT_NE(printed.find(KeyPrompt), std::string::npos) << printed;
        ASSERT_EQ(write(run.Terminal, "x", 1), 1);
        EXPECT_EQ(StatusWithin(run.Game, std::chrono::seconds(10)), 1);
        run.Game = -1;
        EXPECT_TRUE(reaper.LeftAfter(std::chrono::seconds(2)).empty()) << "a process was left";
    }
    {
        SCOPED_TRACE("terminated");
        const Subreaper reaper;
        TerminalRun run(nullptr, server.Display.c_str(), false);
        ASSERT_GT(run.Game, 0);
        const auto end = Clock::now() + std::chrono::seconds(20);
        while (ChildrenOf(run.Game).empty() && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(ChildrenOf(run.Game).empty()) << "the game tried the display in no child";
        ASSERT_EQ(kill(run.Game, SIGTERM), 0);
        int status = 0;
        ASSERT_EQ(waitpid(run.Game, &status, 0), run.Game);
        run.Game = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        EXPECT_TRUE(reaper.LeftAfter(std::chrono::seconds(5)).empty())
            << "the child that tried the display outlived the game";
    }
}

// A driver that shows nothing is the user's to name: the game then runs where nobody sees it.
TEST(NoWindow, ADriverTheUserNamesIsTaken) {
    TerminalRun run("offscreen", nullptr);
    ASSERT_GT(run.Game, 0);
    const std::string printed = ReadUntil(run.Terminal, KeyPrompt, std::chrono::seconds(3));
    EXPECT_EQ(printed.find(GraphicsMessage), std::string::npos) << printed;
    EXPECT_TRUE(RunsAfter(run.Game, std::chrono::milliseconds(0))) << "the game runs";
}

// An X server of the test's own with no client but the game, which it records as they come and
// go (Xvfb's audit log), on a display number it picks itself.
class BareXServer {
  public:
    struct Client {
        bool Connected; // else the line of its leaving
        pid_t Pid;      // 0 on a line of leaving
    };
    explicit BareXServer(const fs::path &log) : Log(log) {
        int number[2];
        if (pipe(number) != 0) {
            return;
        }
        Server = fork();
        if (Server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(number[1], 3);
            const int out = open(Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-audit", "4", "-nolisten", "tcp", "-screen",
                   "0", "800x600x24", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(number[1]);
        const std::string printed = ReadUntil(number[0], "\n", std::chrono::seconds(20));
        close(number[0]);
        if (!printed.empty() && printed.back() == '\n') {
            Display = ":" + printed.substr(0, printed.size() - 1);
        }
    }
    ~BareXServer() {
        if (Server > 0) {
            kill(Server, SIGTERM);
            waitpid(Server, nullptr, 0);
        }
    }
    BareXServer(const BareXServer &) = delete;
    BareXServer &operator=(const BareXServer &) = delete;
    std::vector<Client> Clients() const {
        std::vector<Client> clients;
        const std::string log = support::ReadFile(Log);
        for (size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = log.substr(at, end - at);
            if (line.find(": client ") == std::string::npos) {
                continue;
            }
            const size_t ofPid = line.find("pid=");
            int pid = 0;
            if (line.find(" connected") != std::string::npos && ofPid != std::string::npos &&
                std::sscanf(line.c_str() + ofPid, "pid=%d", &pid) == 1) {
                clients.push_back({true, pid});
            } else if (line.find(" disconnected") != std::string::npos) {
                clients.push_back({false, 0});
            }
        }
        return clients;
    }
    std::string Display; // empty when the server did not start

  private:
    fs::path Log;
    pid_t Server = -1;
};

// An X server with no other client (a kiosk's, where the game is all there is) resets when its
// last client leaves, and refuses the connections made while it resets. The child that tries the
// display keeps its connection until the game has its own, so that the server is never left
// without a client as the game starts.
TEST(BareXServer, NeverLeftWithoutAClientAsTheGameStarts) {
    if (!support::OnPath("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    const support::TempFolder logs;
    const BareXServer server(logs.Path() / "server.log");
    ASSERT_FALSE(server.Display.empty()) << "the X server did not start";
    TerminalRun run(nullptr, server.Display.c_str());
    ASSERT_GT(run.Game, 0);
    const auto gameConnected = [&](const BareXServer::Client &client) {
        return client.Connected && client.Pid == run.Game;
    };
    std::vector<BareXServer::Client> clients;
    const auto end = Clock::now() + std::chrono::seconds(30);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        clients = server.Clients();
    } while (std::none_of(clients.begin(), clients.end(), gameConnected) && Clock::now() < end);
    const auto game = std::find_if(clients.begin(), clients.end(), gameConnected);
    ASSERT_NE(game, clients.end()) << "the game never connected to " << server.Display;
    ASSERT_NE(clients.front().Pid, run.Game) << "the game tried the display in no child";
    int connected = 0;
    for (auto client = clients.begin(); client != game; ++client) {
        connected += client->Connected ? 1 : -1;
        EXPECT_GT(connected, 0) << "the server was left without a client before the game's own";
    }
}

constexpr std::uint32_t LightGrey = 0xAAAAAA, LightRed = 0xFF5555;

// A screenshot of a window of any size, read as the picture the game draws: where the picture
// stands in a window of that size, and the colour shown for one of its pixels.
struct PictureInShot {
    support::RgbPicture Shot;
    letterbox::Viewport View{};

    explicit PictureInShot(const fs::path &png) {
        EXPECT_TRUE(support::ReadPng(png.string(), Shot)) << png;
        View = letterbox::Fit(Shot.width, Shot.height, 640, 480);
    }
    std::uint32_t At(int x, int y) const {
        if (Shot.width == 0) {
            return 0xDEAD; // in no palette
        }
        return Shot.At(letterbox::FromPicture(x, View.x, View.width, 640),
                       letterbox::FromPicture(y, View.y, View.height, 480));
    }
    int Count(int left, int top, int right, int bottom, std::uint32_t colour) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                n += At(x, y) == colour;
            }
        }
        return n;
    }
};

// The title page as a person sees it: the table's light grey frame and the red title.
void ExpectTitle(const fs::path &png) {
    SCOPED_TRACE(png.filename().string());
    const PictureInShot title(png);
    EXPECT_EQ(title.At(0, 240), LightGrey);
    EXPECT_EQ(title.At(639, 240), LightGrey);
    EXPECT_GT(title.Count(140, 303, 600, 440, LightRed), 400) << "the title";
    // Outside the picture the window is black.
    if (title.View.x > 0) {
        EXPECT_EQ(title.Shot.At(title.View.x / 2, title.Shot.height / 2), 0u);
    }
}

// $1 the run folder, $2 the game; before this script, Manager (the window manager started first,
// if any), Limit (what runs before the game in its shell) and Switches (the names of the shots
// taken after each F11). The sound is not listened to. A click on a picture pixel goes where the
// picture stands in the window's size of the moment, as xdotool reads it.
const char *Script = R"SH(
cd "$1"
if [ -n "$Manager" ]; then
  $Manager > manager.txt 2>&1 &
  # A manager names itself on the root window once it manages the screen.
  for try in $(seq 1 80); do
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
    sleep 0.25
  done
fi
SDL_AUDIODRIVER=dummy sh -c "$Limit"' && exec "$0"' "$2" > out.txt 2> err.txt &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Cribbage$' | head -1)
[ -n "$wid" ] || { kill $pid; echo "no window" > status.txt; exit 1; }
click() {
  set -- $1 $2 $(size)
  s=$(( $3 / 640 < $4 / 480 ? $3 / 640 : $4 / 480 ))
  xdotool mousemove --window "$wid" $(( ($3 - 640 * s) / 2 + $1 * s + s / 2 )) \
    $(( ($4 - 480 * s) / 2 + $2 * s + s / 2 ))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
# The title page, in the frame and its title.
title="0,240=AAAAAA 639,240=AAAAAA 196,313=FF5555"
shot_when title $title
xdotool windowfocus --sync "$wid"
for switch in $Switches; do
  before=$(size)
  xdotool key F11
  for try in $(seq 1 80); do
    [ "$(size)" != "$before" ] && break
    sleep 0.25
  done
  size > "$switch.txt"
  shot_when "$switch" $title
done
xdotool key space
shot_when menu 268,360=5555FF
click 308 422 # EXIT GAME
for try in $(seq 1 80); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.25
done
kill $pid 2>/dev/null
wait $pid
echo $? > status.txt
)SH";

// The game run by the script in a run folder of its own; its screenshots are kept under Name.
struct WindowRun {
    support::RunFolder Folder;
    const char *Name;
    int Result;
    WindowRun(const char *Name, const std::string &Manager, const std::string &Limit,
              const std::string &Switches)
        : Name(Name) {
        Result = support::RunUnderXvfb("Manager='" + Manager + "'\nLimit='" + Limit +
                                           "'\nSwitches='" + Switches + "'\n" + Script,
                                       Folder.Path(), CRIBBAGE_GAME, 60);
    }
    std::string Read(const char *file) const {
        return support::ReadFile(Folder.Path() / file);
    }
    ~WindowRun() {
        support::KeepScreenshots(Folder.Path(), std::string("display/") + Name);
    }
};

// F11 on an X server without a window manager (a kiosk, a bare session): nobody answers the
// request for full screen, so the window covers the display itself, and F11 again puts it back.
// With a window manager, the manager does it. The picture and the clicks follow the window's size
// each time.
class FullScreen : public ::testing::TestWithParam<const char *> {};

INSTANTIATE_TEST_SUITE_P(Managers, FullScreen, ::testing::Values("", "openbox"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return *info.param ? std::string(info.param) : "none";
                         });

TEST_P(FullScreen, PictureAndClicksFollowTheWindow) {
    const std::string manager = GetParam();
    if (!support::CanDriveWindows() || (!manager.empty() && !support::OnPath(manager))) {
        GTEST_SKIP() << "xvfb-run, xdotool, imagemagick or " << manager << " is not installed";
    }
    const WindowRun run(manager.empty() ? "full_screen" : "full_screen_openbox", manager, "true",
                        "full windowed again");
    ASSERT_EQ(run.Result, 0) << run.Read("err.txt");
    EXPECT_EQ(run.Read("full.txt"), "1600 1200 ") << "F11 covers the display";
    EXPECT_EQ(run.Read("windowed.txt"), "1280 960 ") << "and F11 again puts the window back";
    EXPECT_EQ(run.Read("again.txt"), "1600 1200 ");
    for (const char *shot : {"title.png", "full.png", "windowed.png", "again.png"}) {
        ExpectTitle(run.Folder.Path() / shot);
    }
    EXPECT_EQ(run.Read("status.txt"), "0\n") << "the click on EXIT GAME ends the game";
}

// Under a memory limit Mesa's software GL crashes while SDL makes its accelerated renderer; the
// game then draws with SDL's software renderer.
TEST(SoftwareRenderer, TheGameRunsUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit a limit on the address space";
#endif
    if (!support::CanDriveWindows()) {
        GTEST_SKIP() << "xvfb-run, xdotool or imagemagick is not installed";
    }
    const WindowRun run("memory_limit", "", "ulimit -v 400000", "");
    ASSERT_EQ(run.Result, 0) << run.Read("err.txt");
    ExpectTitle(run.Folder.Path() / "title.png");
    EXPECT_EQ(run.Read("status.txt"), "0\n") << run.Read("err.txt");
}

} // namespace
