// Placeholder until the window is in: no screen, console on the terminal.
#include "platform/backend.h"
#include "platform/system.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace backend {

bool OpenScreen(std::string &why) {
    why = "the window is not ready yet";
    return false;
}
bool HasScreen() {
    return false;
}
void WriteTerminal(const char *text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}
void Wait(unsigned milliseconds) {
    SDL_Delay(milliseconds);
}
void BeforeMouseRead() {}
int ReadKey() {
    return 13;
}
void MovePointer(int, int) {}
void StartTone(unsigned) {}
void StopTone() {}
long Seconds() {
    return static_cast<long>(std::time(nullptr));
}
void EndProgram(int status) {
    std::exit(status);
}

} // namespace backend
