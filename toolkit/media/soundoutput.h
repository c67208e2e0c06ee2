#pragma once
// Where decoded sounds are played: one at a time, a new one cutting off the last.

#include "toolkit/media/sounddecoder.h"
#include "toolkit/rules/soundrequest.h"

#include <memory>

namespace tk {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Cuts off the sound playing and starts this one, unless it can no longer start
    // within the patience of askedAt. Returns at once.
    virtual void play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point askedAt) = 0;
    virtual void stop() = 0;
};

} // namespace tk
