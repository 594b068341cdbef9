#include "textscreens/instructions.h"

void DisplayInstructions() {}
