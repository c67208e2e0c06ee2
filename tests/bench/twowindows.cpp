// A stand-in for a program whose start bench/firstpaint.sh counts: it maps a window with
// Xlib's XMapWindow and puts an image into it, then, in "twice" mode, works for a known
// number of loop turns, maps a second window with xcb_map_window and puts an image there;
// then it repaints its last window every 100 ms, working as long again between repaints,
// until it is killed.
//   bench_twowindows once|twice TURNS
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int side = 64;

// A volatile store each turn keeps the compiler from dropping the loop.
volatile long lastTurn = 0;

void work(long turns)
{
    for (long i = 0; i < turns; ++i)
        lastTurn = i;
}

void putImage(xcb_connection_t* connection, xcb_window_t window, xcb_gcontext_t gc, std::uint8_t depth)
{
    std::vector<std::uint8_t> pixels(side * side * 4, 0x80);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, side, side, 0, 0, 0, depth,
                  static_cast<std::uint32_t>(pixels.size()), pixels.data());
    xcb_flush(connection);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], "once") != 0 && std::strcmp(argv[1], "twice") != 0)) {
        std::fprintf(stderr, "usage: bench_twowindows once|twice TURNS\n");
        return 2;
    }
    const bool twice = std::strcmp(argv[1], "twice") == 0;
    const long turns = std::stol(argv[2]);

    Display* display = XOpenDisplay(nullptr);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (display == nullptr || xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "bench_twowindows: cannot open the display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    Window first = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, side, side, 0, 0, 0);
    XMapWindow(display, first);
    XSync(display, False);
    xcb_window_t window = static_cast<xcb_window_t>(first);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    putImage(connection, window, gc, screen->root_depth);

    if (twice) {
        work(turns);
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, side, 0, side, side, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, window);
        putImage(connection, window, gc, screen->root_depth);
    }
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        work(turns);
        putImage(connection, window, gc, screen->root_depth);
    }
}
