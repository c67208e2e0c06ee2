#pragma once
// Plays decoded sounds on the sound server (PulseAudio, or PipeWire's PulseAudio server)
// through libpulse's asynchronous API, on the main loop of the sound thread: no call here
// waits for the server, so a server that is hung, killed or restarted never holds up the
// thread, and a sound that cannot start in time is dropped.
//
// Each sound is a new stream on the server's default output at that moment, so sounds
// follow the output the user chose, also when it changes while the program runs. A lost
// connection is made anew at the next sound.

#include "toolkit/media/soundoutput.h"

#include <functional>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_time_event;

namespace tk {

class PulseOutput final : public SoundOutput {
public:
    // report: called with a line saying why sounds cannot be heard (no server answers).
    PulseOutput(pa_mainloop_api* loop, std::string applicationName, std::function<void(const std::string&)> report);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts connecting ahead of the first sound; returns at once.
    void connect();
    void play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point askedAt) override;
    void stop() override;

private:
    struct Playback;

    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void streamWants(pa_stream* stream, std::size_t bytes, void* self);
    static void streamDrained(pa_stream* stream, int success, void* self);
    static void connectTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
    static void startTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);

    void dropContext();
    void start();
    void abandon();
    void feed(std::size_t bytes);
    pa_time_event* timer(std::chrono::milliseconds after,
                         void (*callback)(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*));
    void cancel(pa_time_event*& event);

    pa_mainloop_api* loop_;
    std::string applicationName_;
    std::function<void(const std::string&)> report_;
    pa_context* context_ = nullptr;
    pa_time_event* connectDeadline_ = nullptr;
    // The sound waiting for the connection.
    std::shared_ptr<const DecodedSound> waiting_;
    SoundClock::time_point waitingAskedAt_{};
    Playback* playing_ = nullptr;
};

} // namespace tk
