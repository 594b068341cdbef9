// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// What each backend (SDL, headless or web) provides to the shared platform code. Exactly one
// backend is linked into a program.
#include <string>

namespace backend {

// Opens the screen for graphics; on failure false with the reason in why.
bool OpenScreen(std::string &why);
// True when the console's cells are shown (a screen is open); otherwise console output goes to
// the terminal.
bool HasScreen();
void WriteTerminal(const char *text);

void Wait(unsigned milliseconds); // delay: keeps the screen alive, processes input
void BeforeMouseRead();           // brings the mouse state up to date
// One key code for getch; with orPress, PressedNotKey as soon as the mouse driver has a press
// waiting (platform::MousePressWaiting).
int ReadKey(bool orPress);
bool KeyWaiting();              // for kbhit: ReadKey would return at once
void MovePointer(int x, int y); // the driver moved the cursor (mouse service 4)

void StartTone(unsigned frequency); // frequency >= 19 Hz
void StopTone();

// Before a data file is read again to be rewritten: takes in what another copy of the program
// stored meanwhile where the backend keeps files elsewhere (the web's IndexedDB, shared by the
// page's tabs).
void RefreshFiles();
// After a data file was rewritten: makes it durable where the backend keeps files elsewhere
// (the web's IndexedDB); true when done.
bool SyncFiles();

long Seconds(); // for sys::time
[[noreturn]] void EndProgram(int status);

} // namespace backend
