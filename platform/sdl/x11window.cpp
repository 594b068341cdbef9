#include "platform/sdl/x11window.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace x11window {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(Display *, XErrorEvent *) {
    return 0; // a window gone meanwhile: its property reads as none
}

// The window named by a window's property of type WINDOW; None when there is none.
Window WindowProperty(Display *display, Window of, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        found = *reinterpret_cast<Window *>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

bool RootListsAtom(Display *display, Window root, Atom list, Atom wanted) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, root, list, 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom *atoms = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count && !listed; ++i) {
            listed = atoms[i] == wanted;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return listed;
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
    return supported != None && fullScreen != None &&
           RootListsAtom(display, root, supported, fullScreen);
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
