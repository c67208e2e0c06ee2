// The real sound thread, with no sound server to reach (also on a desktop): it takes up
// each sound put for it, drops it, and ends at once when asked to.
#include "toolkit/media/soundthread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(SoundThread, withNoServerDropsEverySoundAndEndsAtOnce)
{
    ::setenv("PULSE_SERVER", "unix:/nonexistent/native", 1);
    tk::PendingSound pending;
    tk::SoundThread thread("sound test", {"/nonexistent/ok.wav"}, pending);
    for (int i = 0; i < 20; ++i) {
        pending.put({"/nonexistent/ok.wav", tk::SoundClock::now()});
        thread.wake();
    }
    const auto giveUp = tk::SoundClock::now() + 5s;
    while (!pending.empty() && tk::SoundClock::now() < giveUp)
        std::this_thread::sleep_for(2ms);
    EXPECT_TRUE(pending.empty()) << "a sound for a server that is not there is dropped";
    EXPECT_TRUE(thread.finish(2s)) << "nothing holds the thread up";
    thread.wake(); // after the end: let go
}

} // namespace
