#include "platform/headless.h"

namespace headless {

void Reset() {}

void SetEpochSeconds(long seconds) {
    (void)seconds;
}

void QueueMouse(unsigned long atMs, int x, int y, int buttons) {
    (void)atMs;
    (void)x;
    (void)y;
    (void)buttons;
}

void QueueKey(unsigned long atMs, int code) {
    (void)atMs;
    (void)code;
}

void QueueKeys(unsigned long atMs, const std::string &keys) {
    (void)atMs;
    (void)&keys;
}

void SetPollCallback(PollCallback callback) {
    (void)callback;
}

void SetTimeLimitMs(unsigned long limitMs) {
    (void)limitMs;
}

void ClearTones() {}

int MouseHideCounter() {
    return 0;
}

int MouseX() {
    return 0;
}

int MouseY() {
    return 0;
}

bool InGraphicsMode() {
    return 0;
}

bool SavePng(const std::string &path) {
    (void)&path;
    return 0;
}

unsigned long NowMs() {
    return 0;
}

const std::vector<ToneRecord> &Tones() {
    static std::vector<ToneRecord> tones;
    return tones;
}

} // namespace headless
