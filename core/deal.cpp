#include "core/deal.h"

void DealInitialCards() {}

void ShowStarterCard() {}
