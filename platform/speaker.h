// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The speaker: a square wave at a frequency until nosound. Below 19 Hz it is silent.
void sound(unsigned frequency);
void nosound();
