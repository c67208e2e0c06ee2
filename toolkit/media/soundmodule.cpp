// The sound module's entry points. The module holds everything that plays sound (libpulse,
// libsndfile, the sound thread) and is loaded after the program's first paint, away from
// the user-interface thread, so that none of it weighs on the program's start; a program
// that plays nothing never loads it.
#include "toolkit/media/soundthread.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <new>

#define TRIO_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Lives to the end of the process: a thread that did not end in time still uses it.
tk::SoundThread* soundThread = nullptr;

} // namespace

// Starts the sound thread once, with the files to decode ahead. False if it cannot start.
TRIO_SOUND_EXPORT bool trioSoundStart(const char* applicationName, const char* const* paths, std::size_t count)
{
    if (soundThread)
        return true;
    try {
        soundThread = new tk::SoundThread(applicationName, std::vector<std::string>(paths, paths + count));
        return true;
    } catch (...) {
        return false;
    }
}

// Plays the file (an absolute path); askedAtNanos on the steady clock. Any thread, never waits.
TRIO_SOUND_EXPORT void trioSoundPlay(const char* path, std::int64_t askedAtNanos)
{
    if (!soundThread)
        return;
    try {
        soundThread->ask({path, tk::SoundClock::time_point(std::chrono::nanoseconds(askedAtNanos))});
    } catch (...) {
        // Out of memory for a file name: the sound is lost, the program goes on.
    }
}

// Ends the sound thread; true when it ended within the patience.
TRIO_SOUND_EXPORT bool trioSoundFinish(int patienceMs)
{
    return !soundThread || soundThread->finish(std::chrono::milliseconds(patienceMs));
}
