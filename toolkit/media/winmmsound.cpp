#include "toolkit/media/winmmsound.h"

// <mmsystem.h> uses the types <windows.h> declares, so it must come second.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace tk {

void playWaveFile(const wchar_t* path) noexcept
{
    // Without SND_NODEFAULT the platform answers a file it cannot play with its default
    // sound, which is what a missing sound should do; SND_ASYNC returns at once and stops
    // the sound before it.
    ::PlaySoundW(path, nullptr, SND_ASYNC | SND_FILENAME);
}

void playDefaultSound() noexcept
{
    ::MessageBeep(MB_OK);
}

} // namespace tk
