#include "core/show.h"

void DisplayScore() {}

void DeclareAWinner() {}
