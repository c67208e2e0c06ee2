#include "toolkit/media/sounddispatcher.h"

#include <utility>

namespace tk {

SoundDispatcher::SoundDispatcher(PendingSound& pending, SoundLibrary& library, SoundOutput& output, Clock now)
    : pending_(pending)
    , library_(library)
    , output_(output)
    , now_(std::move(now))
{
    output_.connect(*this);
}

void SoundDispatcher::soundAsked()
{
    if (pending_.empty())
        return;
    if (output_.connected()) {
        handOver();
        return;
    }
    if (!serverSilentSince_)
        serverSilentSince_ = now_();
    // Last: a server that cannot be reached says so at once.
    output_.connect(*this);
}

void SoundDispatcher::serverAnswered()
{
    if (serverSilentSince_)
        handOver();
}

void SoundDispatcher::serverLost()
{
    // What waited for this server is not played by the next one.
    serverSilentSince_.reset();
    pending_.take();
}

void SoundDispatcher::handOver()
{
    const std::optional<SoundRequest> request = pending_.take();
    const std::optional<SoundClock::time_point> silentSince = std::exchange(serverSilentSince_, std::nullopt);
    if (!request)
        return;
    const SoundClock::time_point handedAt = now_();
    const std::optional<SoundClock::time_point> startBy = soundStartDeadline(request->askedAt, silentSince, handedAt);
    if (!startBy) {
        // Too late to be heard, but still the latest sound: the one before it ends.
        output_.stop();
        return;
    }
    std::shared_ptr<const DecodedSound> sound = library_.choose(request->path);
    // Decoding a file that changed is the program's own time, not the server's.
    output_.play(std::move(sound), *startBy + (now_() - handedAt));
}

} // namespace tk
