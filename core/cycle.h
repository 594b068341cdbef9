#pragma once
// The session, game and hand cycle around the main loop.
#include "platform/console.h"

extern text_info ti; // the text mode found at start

void InitializeDriver();
void InitGlobalVbles();
void DealCards(); // the main loop; leaves only through EXIT GAME or a fatal error
void ResetSessionVbles();
void ResetGameVbles();
void ResetHandVbles();
void LayAwayCards();
void PlayCards();
void ShowHand();
void BookKeeping();
void RestoreTextMode();

// The end after a fatal message: a key first when asked, then exit status 1 (also when the
// window is closed meanwhile).
[[noreturn]] void Halt(bool WaitForKey);
