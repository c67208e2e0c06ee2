#pragma once
// Plays decoded sounds on the sound server (PulseAudio, or PipeWire's PulseAudio server)
// through libpulse's asynchronous API, on the main loop of the sound thread: no call here
// waits for the server, so a server that is hung, killed or restarted never holds up the
// thread, and a sound that cannot start by the moment it is given is dropped.
//
// Each sound is a new stream on the server's default output at that moment, so sounds
// follow the output the user chose, also when it changes while the program runs.

#include "toolkit/media/soundoutput.h"

#include <memory>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;

namespace tk {

class PulseOutput final : public SoundOutput {
public:
    PulseOutput(pa_mainloop_api* loop, std::string applicationName);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void connect(Listener& listener) override;
    bool connected() const override;
    void play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point startBy) override;
    void stop() override;

private:
    class Playback;

    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void streamWants(pa_stream* stream, std::size_t bytes, void* self);
    static void streamDrained(pa_stream* stream, int success, void* self);
    static void connectTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
    static void startTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);

    void lose();
    void dropContext();
    void feed(std::size_t bytes);
    bool isPlaying(pa_stream* stream) const;

    pa_mainloop_api* loop_;
    std::string applicationName_;
    Listener* listener_ = nullptr;
    pa_context* context_ = nullptr;
    pa_time_event* connectDeadline_ = nullptr;
    std::unique_ptr<Playback> playing_;
};

} // namespace tk
