// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// A small random generator of our own (SplitMix64): the same numbers from a seed on every
// platform and with every C++ library, for the expert's samples and the tools' deals.
#include <cstdint>

class SplitMix {
  public:
    explicit SplitMix(std::uint64_t Seed) : State_(Seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (State_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int Bound) { // 0 .. Bound - 1
        return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(Bound) >> 32);
    }

  private:
    std::uint64_t State_;
};
