#include "platform/speaker.h"

void sound(unsigned frequency) {
    (void)frequency;
}

void nosound() {}
