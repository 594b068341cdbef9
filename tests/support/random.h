// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// Random choices for test players that a seed replays alike with every C++ library: the
// engine's numbers are fixed by the standard, and they are mapped to ranges here rather than
// by the library's distributions, which each library computes its own way.
#include <cstdint>
#include <random>

namespace support {

class Random {
  public:
    explicit Random(std::uint32_t seed) : Engine_(seed) {}

    // low .. high, both included (high - low below 2^32).
    int Between(int low, int high) {
        const std::uint64_t span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
        return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
    }
    // 0 <= x < 1.
    double Fraction() {
        return static_cast<double>(Next()) / 4294967296.0;
    }
    // True with probability p.
    bool Chance(double p) {
        return Fraction() < p;
    }

  private:
    std::uint64_t Next() {
        return static_cast<std::uint32_t>(Engine_());
    }
    std::mt19937 Engine_;
};

} // namespace support
