#include "core/cycle.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/system.h"

int main() {
    InitializeDriver();
    InitGlobalVbles();
    DealCards();
    closegraph();
    BookKeeping();
    clrscr();
    sys::exit(0);
}
