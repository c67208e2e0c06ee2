#pragma once
// Where decoded sounds are played: a sound server, one sound at a time, a new one cutting
// off the last. Everything here runs on the sound thread and returns at once.

#include "toolkit/media/sounddecoder.h"
#include "toolkit/rules/soundrequest.h"

#include <memory>

namespace tk {

class SoundOutput {
public:
    // What the output tells of its server, on the sound thread.
    class Listener {
    public:
        // Connected: sounds can be handed over.
        virtual void serverAnswered() = 0;
        // Not reached, gone, or silent for too long: not connected, until the next connect.
        virtual void serverLost() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~SoundOutput() = default;

    // Starts connecting, unless connected or connecting already; the listener hears how it
    // went (possibly before this returns).
    virtual void connect(Listener& listener) = 0;
    virtual bool connected() const = 0;
    // Cuts off the sound playing and, connected, starts this one (null: none), unless its
    // first samples cannot reach the server by startBy.
    virtual void play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point startBy) = 0;
    virtual void stop() = 0;
};

} // namespace tk
