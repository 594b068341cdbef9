#pragma once
// The player's lay-away of two cards to the crib.
void DoLayAwayP();
void LayAwayP();
