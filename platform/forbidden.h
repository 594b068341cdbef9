// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The platform boundary, kept by the compiler. The build includes this header first in every
// source of the game's folders (core/ rules/ house/ player/ display/ textscreens/), never in
// platform/, the tests or the tools. The game reaches the clock, sleep, randomness, the screen
// and its data files only through platform/, so using any other way there is a compile error.
//
// A C library call is forbidden by one line in the list below, FORBID(name, "what to use
// instead"); every use of the name is then an error that says what to use instead. The
// includes declare the calls of the list; the file calls belong to the platform's file
// service.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#pragma GCC diagnostic error "-Wdeprecated-declarations"
#define FORBID(name, instead)                                                                     \
    [[deprecated("not for the game's code; use " instead)]] decltype(::name) name;

FORBID(rand, "sys::rand (platform/system.h)")
FORBID(srand, "sys::srand (platform/system.h)")
FORBID(time, "sys::time (platform/system.h)")
FORBID(sleep, "delay (platform/system.h)")
FORBID(usleep, "delay (platform/system.h)")
FORBID(fopen, "the file service (platform/files.h)")
FORBID(fclose, "the file service (platform/files.h)")
FORBID(fread, "the file service (platform/files.h)")
FORBID(fwrite, "the file service (platform/files.h)")
FORBID(fseek, "the file service (platform/files.h)")
FORBID(ftell, "the file service (platform/files.h)")
FORBID(rewind, "the file service (platform/files.h)")
FORBID(remove, "the file service (platform/files.h)")
FORBID(rename, "the file service (platform/files.h)")
FORBID(open, "the file service (platform/files.h)")
FORBID(close, "the file service (platform/files.h)")
FORBID(read, "the file service (platform/files.h)")
FORBID(write, "the file service (platform/files.h)")
FORBID(stat, "the file service (platform/files.h)")
FORBID(fstat, "the file service (platform/files.h)")
FORBID(unlink, "the file service (platform/files.h)")
FORBID(fsync, "the file service (platform/files.h)")

#undef FORBID

// SDL belongs to the SDL backend: including any SDL header here fails on its include guard.
#pragma GCC poison SDL_h_ SDL_stdinc_h_

// The clocks of std::chrono: time comes from sys::time and delay. (The game has one thread, and
// the standard library's threading headers, which use these clocks, fail here too.) Checked with
// libstdc++, the library of the native build; other libraries use the names in headers the game
// may include.
#if defined(__GLIBCXX__)
#include <chrono>
#pragma GCC poison system_clock steady_clock high_resolution_clock
#endif
