#pragma once
// A sound the program asked for, and when. A sound belongs to the moment of its click: one
// that cannot start within a moment of it (a sound server that is slow, hung or starting)
// is dropped rather than played late, out of step with the game.

#include <chrono>
#include <string>

namespace tk {

using SoundClock = std::chrono::steady_clock;

inline constexpr std::chrono::milliseconds soundPatience{300};

struct SoundRequest {
    std::string path;
    SoundClock::time_point askedAt;
};

inline bool tooLate(SoundClock::time_point askedAt, SoundClock::time_point now)
{
    return now - askedAt > soundPatience;
}

} // namespace tk
