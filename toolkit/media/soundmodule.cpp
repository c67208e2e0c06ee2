// The sound module's entry points. The module holds everything that plays sound (libpulse,
// libsndfile, the sound thread) and is loaded after the program's first paint, away from
// the user-interface thread, so that none of it weighs on the program's start; a program
// that plays nothing never loads it.
#include "toolkit/media/soundthread.h"

#include <cstddef>
#include <string>
#include <vector>

#define TRIO_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Lives to the end of the process: a thread that did not end in time still uses it.
tk::SoundThread* soundThread = nullptr;

} // namespace

// Starts the sound thread once, with the files to decode ahead and the place where the
// program puts the sounds it asks for. False if it cannot start.
TRIO_SOUND_EXPORT bool trioSoundStart(const char* applicationName, const char* const* paths, std::size_t count,
                                      tk::PendingSound* pending)
{
    if (soundThread)
        return true;
    try {
        soundThread = new tk::SoundThread(applicationName, std::vector<std::string>(paths, paths + count), *pending);
        return true;
    } catch (...) {
        return false;
    }
}

// A sound was put in the pending place. Any thread, never waits.
TRIO_SOUND_EXPORT void trioSoundWake()
{
    if (soundThread)
        soundThread->wake();
}

// Ends the sound thread; true when it ended within the patience.
TRIO_SOUND_EXPORT bool trioSoundFinish(int patienceMs)
{
    return !soundThread || soundThread->finish(std::chrono::milliseconds(patienceMs));
}
