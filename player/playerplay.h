#pragma once
// The player's turn in the play.
void DoPPlayCard();
void PlayCardP();
