// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/speaker.h"

#include "platform/backend.h"

namespace {
// Passes tone requests straight to the backend and keeps no state about what is sounding.
constexpr unsigned LowestAudible = 19;
}

void sound(unsigned frequency) {
    // A low value also ends a tone already playing: 18 stops it, 19 starts one.
    if (frequency < LowestAudible) {
        backend::StopTone();
    } else {
        backend::StartTone(frequency);
    }
}

void nosound() {
    backend::StopTone();
}
