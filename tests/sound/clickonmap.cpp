// Clicks into a program's window the moment it maps, before the program has had time to
// settle: waits (up to TIMEOUT_MS) until a top-level window at least CLIENT_HEIGHT high is
// mapped, then at once clicks through the X server (XTest) at X, Y of its client area, which
// lies at the bottom of the window, CLIENT_HEIGHT high, under the menu bar; and then checks
// that the window was the one titled TITLE.
//   clickonmap TITLE CLIENT_HEIGHT X Y TIMEOUT_MS
// Prints "ready" once it watches for the window, then the window's id and how long after
// the map the click was sent, in ms; exits 1 when no such window maps in time, or the one
// clicked has another title.
#include "tests/sound/windowtitle.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the next event until the deadline; false once it has passed.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval wait{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: clickonmap TITLE CLIENT_HEIGHT X Y TIMEOUT_MS\n");
        return 2;
    }
    const std::string title = argv[1];
    const int clientHeight = std::atoi(argv[2]);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::atoi(argv[5]));

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clickonmap: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // With no window manager, the map of a top-level window shows on the root window.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    // Each window's place and size, as the X server last told them: the click asks the
    // server nothing, so that it goes out at once also when the server is busy painting.
    std::map<Window, XRectangle> places;
    XEvent event;
    while (nextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            places[created.window] = {static_cast<short>(created.x), static_cast<short>(created.y),
                                      static_cast<unsigned short>(created.width),
                                      static_cast<unsigned short>(created.height)};
        } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
            const XConfigureEvent& configured = event.xconfigure;
            places[configured.window] = {static_cast<short>(configured.x), static_cast<short>(configured.y),
                                         static_cast<unsigned short>(configured.width),
                                         static_cast<unsigned short>(configured.height)};
        }
        // A window that maps at the program's start and can hold the client area: clicked
        // before its title is asked for, which waits behind the program's first paint.
        if (event.type != MapNotify || event.xmap.event != root || !places.count(event.xmap.window)
            || places[event.xmap.window].height < clientHeight)
            continue;
        const auto mapped = Clock::now();
        const XRectangle place = places[event.xmap.window];
        XTestFakeMotionEvent(display, -1, place.x + x, place.y + place.height - clientHeight + y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - mapped).count();
        if (!tk::test::hasTitle(display, event.xmap.window, title)) {
            std::fprintf(stderr, "clickonmap: the window clicked is not titled '%s'\n", title.c_str());
            return 1;
        }
        std::printf("%lu %lld\n", event.xmap.window, static_cast<long long>(ms));
        XCloseDisplay(display);
        return 0;
    }
    std::fprintf(stderr, "clickonmap: no window titled '%s' mapped in time\n", title.c_str());
    XCloseDisplay(display);
    return 1;
}
