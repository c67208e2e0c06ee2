#pragma once
// A sound the program asked for, and when. A sound belongs to the moment of its click: one
// that the sound server keeps waiting (hung, stopped, starting) is dropped rather than
// played late, out of step with the game. The wait that counts is the server's alone: the
// program's own start-up (loading the sound module, decoding its files) is no fault of the
// server's, and a click soon after the window appears is heard however long that took.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace tk {

using SoundClock = std::chrono::steady_clock;

// How long the server may keep a sound waiting.
inline constexpr std::chrono::milliseconds soundPatience{300};

struct SoundRequest {
    std::string path;
    SoundClock::time_point askedAt;
};

// By when the server must start a sound handed to it at `handedAt`, or nullopt when the
// sound has waited on it past its patience already and is dropped. `serverSilentSince`: the
// moment the sound thread stood ready to hand the sound over and the server, asked to
// connect, had yet to answer; none when the server was connected as the thread took the
// sound up, so that whatever came before was the program's own time.
inline std::optional<SoundClock::time_point> soundStartDeadline(SoundClock::time_point askedAt,
                                                                std::optional<SoundClock::time_point> serverSilentSince,
                                                                SoundClock::time_point handedAt)
{
    const SoundClock::duration waited =
        serverSilentSince ? std::max(handedAt - std::max(askedAt, *serverSilentSince), SoundClock::duration::zero())
                          : SoundClock::duration::zero();
    if (waited > soundPatience)
        return std::nullopt;
    return handedAt + (soundPatience - waited);
}

// The latest sound asked for and not yet handed to the sound server: the one place a sound
// waits, from the user-interface thread's request, while the sound module loads and while
// the server is reached, until the sound thread takes it up. A newer sound takes the place
// of an older one. Any thread.
class PendingSound {
public:
    void put(SoundRequest request)
    {
        const std::lock_guard lock(mutex_);
        request_ = std::move(request);
    }

    std::optional<SoundRequest> take()
    {
        const std::lock_guard lock(mutex_);
        return std::exchange(request_, std::nullopt);
    }

    bool empty() const
    {
        const std::lock_guard lock(mutex_);
        return !request_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<SoundRequest> request_;
};

} // namespace tk
