#pragma once
// The sound thread's rules: when the pending sound is handed to the output, and with what
// patience. The latest sound asked for is the one played; it is taken up at once when the
// server is connected, and otherwise waits (where it was put) while the server is reached,
// connecting anew at the first sound after the server was lost. What counts against a
// sound's patience is the time the server keeps it waiting (soundStartDeadline), never
// the program's own start-up.

#include "toolkit/media/soundlibrary.h"
#include "toolkit/media/soundoutput.h"
#include "toolkit/rules/soundrequest.h"

#include <functional>
#include <optional>

namespace tk {

class SoundDispatcher final : private SoundOutput::Listener {
public:
    using Clock = std::function<SoundClock::time_point()>;

    // Starts connecting ahead of the first sound.
    SoundDispatcher(PendingSound& pending, SoundLibrary& library, SoundOutput& output, Clock now = SoundClock::now);
    SoundDispatcher(const SoundDispatcher&) = delete;
    SoundDispatcher& operator=(const SoundDispatcher&) = delete;

    // A sound was put in the pending place.
    void soundAsked();

private:
    void serverAnswered() override;
    void serverLost() override;
    void handOver();

    PendingSound& pending_;
    SoundLibrary& library_;
    SoundOutput& output_;
    Clock now_;
    // Set while a sound waits for the server to connect: since when it has waited.
    std::optional<SoundClock::time_point> serverSilentSince_;
};

} // namespace tk
