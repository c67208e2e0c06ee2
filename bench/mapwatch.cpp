// Starts a program and reports how long it took until a top-level window with the
// given title was mapped, as seen by the X server; the program is left running and
// its process id is printed, so the caller can measure it further and stop it.
//   mapwatch TITLE TIMEOUT_MS PROGRAM [ARGS...]
// Prints "PID MILLISECONDS" on success; exits 1 when no such window maps in time.
#include "tests/sound/windowtitle.h"

#include <X11/Xlib.h>
#include <sys/select.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mapwatch TITLE TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const long timeoutMs = std::stol(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    // Without a window manager, top-level windows are children of the root window, so
    // their MapNotify events reach a client watching the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && tk::test::hasTitle(display, event.xmap.window, title)) {
                const auto elapsed = std::chrono::steady_clock::now() - start;
                std::printf("%d %.1f\n", static_cast<int>(pid),
                            std::chrono::duration<double, std::milli>(elapsed).count());
                return 0;
            }
        }
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (waited.count() > timeoutMs)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 20000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    std::fprintf(stderr, "mapwatch: no window titled '%s' mapped within %ld ms\n", title.c_str(), timeoutMs);
    kill(pid, SIGTERM);
    return 1;
}
