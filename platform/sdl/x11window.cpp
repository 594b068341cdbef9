// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/sdl/x11window.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>
#endif

namespace x11window {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(Display *, XErrorEvent *) {
    return 0; // a window gone meanwhile: its property reads as none
}

// The items of a window's property of 32-bit items (of at most Most), empty when it has none of
// that type.
std::vector<unsigned long> Property(Display *display, Window of, Atom property, Atom type,
                                    long most) {
    Atom found = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, of, property, 0, most, False, type, &found, &format, &count,
                           &after, &data) == Success &&
        found == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

// The window named by a window's property of type WINDOW; None when there is none.
Window WindowProperty(Display *display, Window of, Atom property) {
    const std::vector<unsigned long> items = Property(display, of, property, XA_WINDOW, 1);
    return items.size() == 1 ? items[0] : None;
}

bool ManagerFillsScreenOf(Display *display) {
    const Window root = DefaultRootWindow(display);
    // A running manager names a window of its own on the root, and that window names itself
    // (a manager that ended leaves the root's property behind).
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window manager = WindowProperty(display, root, check);
    if (manager == None || WindowProperty(display, manager, check) != manager) {
        return false;
    }
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullScreen == None) {
        return false;
    }
    const std::vector<unsigned long> atoms = Property(display, root, supported, XA_ATOM, 4096);
    return std::find(atoms.begin(), atoms.end(), fullScreen) != atoms.end();
}

} // namespace

bool ManagerFillsScreen(SDL_Window *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display *display = info.info.x11.display;
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    const bool fills = ManagerFillsScreenOf(display);
    XSync(display, False);
    XSetErrorHandler(previous);
    return fills;
}

#else

bool ManagerFillsScreen(SDL_Window *) {
    return true;
}

#endif

} // namespace x11window
