#include "player/layaway.h"

void DoLayAwayP() {}

void LayAwayP() {}
