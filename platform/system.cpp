#include "platform/system.h"

#include <cstdlib>

void delay(unsigned milliseconds) {
    (void)milliseconds;
}

namespace sys {
long time(long *tloc) {
    (void)tloc;
    return 0;
}
int rand() {
    return 0;
}
void srand(unsigned seed) {
    (void)seed;
}
void exit(int status) {
    std::exit(status);
}
void SetExitHook(ExitHook hook) {
    (void)hook;
}
} // namespace sys
