// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Work over every hand there is, shared out among the processors this process may use (taskset
// narrows them). Where no thread can be started, the calling thread does all the work.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif

inline unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t Set;
    if (sched_getaffinity(0, sizeof Set, &Set) == 0) {
        return std::max(1, CPU_COUNT(&Set));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs Work(k, Mine) for every k below Count, each thread into its own State (default-made);
// returns the threads' states for the caller to combine.
template <class State, class Task> std::vector<State> ShareOut(size_t Count, Task Work) {
    std::atomic<size_t> Next{0};
    auto Drain = [&](State *Result) {
        State Mine{}; // kept apart from the other threads' until the end
        for (size_t k; (k = Next++) < Count;) {
            Work(k, Mine);
        }
        *Result = Mine;
    };
    // The calling thread only waits: a new thread may start on its processor and keep it there.
    std::vector<State> States(UsableCores());
    std::vector<std::thread> Threads;
    try {
        for (State &Result : States) {
            Threads.emplace_back(Drain, &Result);
        }
    } catch (const std::system_error &) {
        // fewer threads, or none: the others take the rest
    }
    if (Threads.empty()) {
        Drain(&States[0]);
    }
    for (std::thread &Thread : Threads) {
        Thread.join();
    }
    return States;
}

// Runs Work(Hand, Mine) for each of the 270,725 sets of four cards, Hand positions 1 to 4 in
// rising order.
template <class State, class Task> std::vector<State> ForEveryFour(Task Work) {
    std::vector<std::pair<int, int>> Starts; // the two lowest cards
    for (int First = 1; First <= 49; First++) {
        for (int Second = First + 1; Second <= 50; Second++) {
            Starts.emplace_back(First, Second);
        }
    }
    return ShareOut<State>(Starts.size(), [&](size_t k, State &Mine) {
        int Hand[5] = {0, Starts[k].first, Starts[k].second};
        for (Hand[3] = Hand[2] + 1; Hand[3] <= 51; Hand[3]++) {
            for (Hand[4] = Hand[3] + 1; Hand[4] <= 52; Hand[4]++) {
                Work(Hand, Mine);
            }
        }
    });
}
