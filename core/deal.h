#pragma once
// Dealing and the starter card.
void DealInitialCards();
void ShowStarterCard();
