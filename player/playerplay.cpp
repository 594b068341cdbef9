#include "player/playerplay.h"

void DoPPlayCard() {}

void PlayCardP() {}
