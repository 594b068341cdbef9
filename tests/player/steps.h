#pragma once
// Clicks and keys given one step at a time, each at a mouse read of a wait once the step before
// has been taken, with checks between: the table played with the mouse, the keyboard or both.
#include "harness.h"

#include "platform/headless.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace playertest {

class Steps {
  public:
    void Click(Point p, std::string Note, std::function<void()> Check = nullptr) {
        Steps_.push_back({p, {}, std::move(Note), std::move(Check)});
    }
    // Key codes as getch gives them (an extended key is 0 then its scan code).
    void Keys(std::vector<int> Codes, std::string Note, std::function<void()> Check = nullptr) {
        Steps_.push_back({{-1, -1}, std::move(Codes), std::move(Note), std::move(Check)});
    }
    void Type(const std::string &Text, std::function<void()> Check = nullptr) {
        Keys(std::vector<int>(Text.begin(), Text.end()), "keys \"" + Text + "\"", std::move(Check));
    }
    // At the next wait, no input.
    void Expect(std::string Note, std::function<void()> Check) {
        Keys({}, std::move(Note), std::move(Check));
    }
    void Install() {
        headless::SetPollCallback([this] { Poll(); });
    }
    bool Finished() const {
        return Steps_.empty();
    }
    // At every poll: the next step when the game waits and the step before has been taken.
    void Poll() {
        if (!headless::AtMouseRead() || headless::NowMs() < NextFreeMs_) {
            return;
        }
        if (Steps_.empty()) {
            throw ScriptEnded{Done_.empty() ? "nothing" : Done_.back()};
        }
        Step step = std::move(Steps_.front());
        Steps_.pop_front();
        Done_.push_back(step.Note);
        if (step.Check) {
            SCOPED_TRACE("before: " + step.Note);
            step.Check();
        }
        const unsigned long now = headless::NowMs();
        if (step.At.x >= 0) {
            playertest::Click(step.At);
        }
        for (int code : step.Codes) {
            headless::QueueKey(now, code);
        }
        // The wait takes one key a sample, 100 ms apart.
        NextFreeMs_ = now + 300 + 100 * static_cast<unsigned long>(step.Codes.size());
    }

  private:
    struct Step {
        Point At;
        std::vector<int> Codes;
        std::string Note;
        std::function<void()> Check;
    };
    std::deque<Step> Steps_;
    std::vector<std::string> Done_;
    unsigned long NextFreeMs_ = 0;
};

} // namespace playertest
