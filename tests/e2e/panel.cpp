// A desktop panel for the end-to-end tests: a dock window along the bottom of the screen
// that reserves its height there (_NET_WM_STRUT_PARTIAL), as a task bar does, so that the
// window manager leaves it out of the work area. It is filled with one plain colour, so a
// screenshot tells at once whether a window covers it.
//   e2e_panel [HEIGHT]   (40 unless given); runs until it is killed
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The panel's colour, #FF00FF: no program draws in it.
constexpr unsigned long panelColour = 0xFF00FF;

void setCardinals(Display* display, Window window, const char* name, const long* values, int count)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

} // namespace

int main(int argc, char** argv)
{
    const int height = argc > 1 ? std::atoi(argv[1]) : 40;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_panel: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screenHeight = DisplayHeight(display, screen);
    if (height <= 0 || height >= screenHeight) {
        std::fprintf(stderr, "e2e_panel: a height of %d does not fit the screen\n", height);
        return 1;
    }

    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0, screenHeight - height, width,
                                             height, 0, 0, panelColour);
    XStoreName(display, panel, "e2e panel");

    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's span.
    const long strutPartial[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    setCardinals(display, panel, "_NET_WM_STRUT_PARTIAL", strutPartial, 12);
    setCardinals(display, panel, "_NET_WM_STRUT", strutPartial, 4);
    // On every desktop, as a panel is.
    const long allDesktops = 0xFFFFFFFF;
    setCardinals(display, panel, "_NET_WM_DESKTOP", &allDesktops, 1);

    // A window manager that reads no hints still finds the panel where it asked to be.
    XSizeHints place{};
    place.flags = PPosition | PSize;
    place.x = 0;
    place.y = screenHeight - height;
    place.width = width;
    place.height = height;
    XSetWMNormalHints(display, panel, &place);

    XMapWindow(display, panel);
    XFlush(display);
    for (XEvent event; true;)
        XNextEvent(display, &event);
}
