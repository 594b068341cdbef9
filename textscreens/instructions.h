#pragma once
// The instructions viewer.
void DisplayInstructions();
