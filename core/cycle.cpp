#include "core/cycle.h"

text_info ti; // the text mode found at start

void InitializeDriver() {}

void InitGlobalVbles() {}

void DealCards() {}

void ResetSessionVbles() {}

void ResetGameVbles() {}

void ResetHandVbles() {}

void LayAwayCards() {}

void PlayCards() {}

void ShowHand() {}

void BookKeeping() {}

void RestoreTextMode() {}
