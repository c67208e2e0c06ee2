// Measures, on one monotonic clock, how long a click takes to show on the screen and to
// be heard: it sends the click through the X server (XTest), polls the screen's pixels
// under the window (XGetImage) until they change, and reads the sound server's output (the
// monitor source of its sink, through the PulseAudio simple API) until a tone of the
// given pitch begins.
//   clickprobe WINDOW X Y WATCH_X WATCH_Y WATCH_W WATCH_H COLOUR HZ SOURCE
// X, Y: where to click, in the window; WATCH_*: the part of the window where the click
// paints in COLOUR (RRGGBB): counted as painted once more of it shows there, so that a
// button's pressed look is not taken for the mark; HZ: the pitch of the sound the click
// starts; SOURCE: the monitor source to read. HZ and SOURCE "-" time the paint alone, as
// where the sound server hangs and a recorder would hang with it.
// Prints "PAINT_MS SOUND_MS", with "-" for either that did not come within 5 s.
#include "tests/sound/toneamplitude.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double rate = 48000;
// Blocks of 5 ms: a whole number of periods of every test tone (multiples of 200 Hz).
constexpr std::size_t blockSamples = 240;
constexpr auto blockTime = std::chrono::microseconds(5000);
constexpr auto patience = std::chrono::seconds(5);

// Reads the monitor on a thread of its own and notes, for each block, when its sound
// reached the sink and whether the tone was in it.
class ToneListener {
public:
    ToneListener(const char* source, double hz)
        : hz_(hz)
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(rate), 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = blockSamples * sizeof(std::int16_t);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "clickprobe", PA_STREAM_RECORD, source, "click probe", &format, nullptr, &attr,
                                &error);
        if (stream_ == nullptr)
            throw std::runtime_error(std::string("cannot record the sound server: ") + pa_strerror(error));
        reader_ = std::thread([this] { Read(); });
    }

    ~ToneListener()
    {
        stop_ = true;
        reader_.join();
        pa_simple_free(stream_);
    }

    ToneListener(const ToneListener&) = delete;
    ToneListener& operator=(const ToneListener&) = delete;

    // When the tone began after `since`: the middle of the first of two blocks in a row
    // after it that hold the tone (a sound that stops abruptly splashes into every pitch
    // for one block).
    std::optional<Clock::time_point> OnsetAfter(Clock::time_point since)
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i + 1 < blocks_.size(); ++i) {
            const auto middle = blocks_[i].start + blockTime / 2;
            if (middle >= since && blocks_[i].tone && blocks_[i + 1].tone)
                return middle;
        }
        return std::nullopt;
    }

private:
    struct Block {
        Clock::time_point start;
        bool tone = false;
    };

    void Read()
    {
        std::array<std::int16_t, blockSamples> samples{};
        std::array<double, blockSamples> block{};
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, samples.data(), sizeof samples, &error) < 0)
                return;
            const auto arrived = Clock::now();
            const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
            for (std::size_t i = 0; i < blockSamples; ++i)
                block[i] = samples[i] / 32768.0;
            const bool tone = trio_sound::ToneSounds(block, hz_, rate);
            // The block's last sample left the sink `latency` before it arrived here.
            const auto start = arrived - std::chrono::microseconds(latency) - blockTime;
            const std::lock_guard lock(mutex_);
            blocks_.push_back({start, tone});
        }
    }

    double hz_;
    pa_simple* stream_ = nullptr;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<Block> blocks_;
    std::thread reader_;
};

struct Area {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

int Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

// How many pixels of the area on the screen are near the colour (as anti-aliased text's
// core is).
int CountColour(Display* display, const Area& area, const Rgb& colour)
{
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        throw std::runtime_error("cannot read the screen");
    int count = 0;
    for (unsigned y = 0; y < area.height; ++y) {
        for (unsigned x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
            const int red = Channel(pixel, image->red_mask);
            const int green = Channel(pixel, image->green_mask);
            const int blue = Channel(pixel, image->blue_mask);
            if (std::abs(red - colour.red) + std::abs(green - colour.green) + std::abs(blue - colour.blue) <= 60)
                ++count;
        }
    }
    XDestroyImage(image);
    return count;
}

Rgb ParseColour(const std::string& text)
{
    const unsigned long value = std::stoul(text, nullptr, 16);
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff)};
}

std::string Milliseconds(std::optional<Clock::time_point> at, Clock::time_point since)
{
    if (!at)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double, std::milli>(*at - since).count());
    return text;
}

int Run(char* argv[])
{
    const Window window = std::stoul(argv[1], nullptr, 0);
    const int x = std::stoi(argv[2]);
    const int y = std::stoi(argv[3]);
    Area watch{std::stoi(argv[4]), std::stoi(argv[5]), static_cast<unsigned>(std::stoul(argv[6])),
               static_cast<unsigned>(std::stoul(argv[7]))};
    const Rgb colour = ParseColour(argv[8]);
    const bool listening = std::strcmp(argv[10], "-") != 0;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        throw std::runtime_error("cannot open the display");
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTest");
    // Window coordinates to screen coordinates.
    Window child = 0;
    int rootX = 0, rootY = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rootX, &rootY, &child);
    watch.x += rootX;
    watch.y += rootY;

    std::optional<ToneListener> listener;
    if (listening)
        listener.emplace(argv[10], std::stod(argv[9]));
    // The pointer arrives first, as a hand's would, and any hover highlight is drawn
    // before the picture to compare with is taken.
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX + x, rootY + y, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int before = CountColour(display, watch, colour);

    const auto clicked = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);

    std::optional<Clock::time_point> painted;
    while (!painted && Clock::now() - clicked < patience) {
        if (CountColour(display, watch, colour) > before + 20)
            painted = Clock::now();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::optional<Clock::time_point> sounded;
    while (listener && !(sounded = listener->OnsetAfter(clicked)) && Clock::now() - clicked < patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    std::printf("%s %s\n", Milliseconds(painted, clicked).c_str(), Milliseconds(sounded, clicked).c_str());
    XCloseDisplay(display);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 11) {
        std::fprintf(stderr, "usage: clickprobe WINDOW X Y WATCH_X WATCH_Y WATCH_W WATCH_H COLOUR HZ SOURCE\n");
        return 2;
    }
    try {
        return Run(argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "clickprobe: %s\n", error.what());
        return 1;
    }
}
