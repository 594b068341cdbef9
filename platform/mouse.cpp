#include "platform/mouse.h"

void MouseDriver(MouseRegisters *regs) {
    (void)regs;
}
