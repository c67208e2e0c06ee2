#include "toolkit/media/pulseoutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <string>

namespace tk {
namespace {

// How long a connection may take: a server that accepts the socket but never answers
// (stopped, or busy beyond use) is given up, and tried again at a later sound.
constexpr std::chrono::milliseconds connectPatience{2000};
// The server's buffer for a sound: short, so that a sound starts and is cut off promptly.
constexpr pa_usec_t targetLatencyUsec = 40'000;

using TimerCallback = void (*)(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*);

// A timer of the main loop that fires at `when` on the steady clock (libpulse's timers
// run on the wall clock, which may be set meanwhile: only the distance is taken).
pa_time_event* timerAt(pa_mainloop_api* loop, SoundClock::time_point when, TimerCallback callback, void* data)
{
    const auto after = std::max(std::chrono::duration_cast<std::chrono::microseconds>(when - SoundClock::now()),
                                std::chrono::microseconds::zero());
    timeval at{};
    pa_timeval_add(pa_gettimeofday(&at), static_cast<pa_usec_t>(after.count()));
    return loop->time_new(loop, &at, callback, data);
}

void freeTimer(pa_mainloop_api* loop, pa_time_event*& event)
{
    if (event)
        loop->time_free(event);
    event = nullptr;
}

// A stream that is no longer wanted: it is disconnected as soon as the server lets it
// be, and let go once it has ended.
void endAbandoned(pa_stream* stream, void*)
{
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        pa_stream_disconnect(stream);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        break;
    default:
        break;
    }
}

void letGo(pa_stream* stream)
{
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, endAbandoned, nullptr);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_UNCONNECTED: // never reached the server
        pa_stream_unref(stream);
        break;
    case PA_STREAM_READY:
        pa_stream_disconnect(stream);
        break;
    case PA_STREAM_CREATING: // disconnected once the server has made it
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        endAbandoned(stream, nullptr);
        break;
    }
}

} // namespace

// The sound on its way to the server: its stream, and how much of it has been written.
class PulseOutput::Playback {
public:
    Playback(pa_mainloop_api* loop, pa_stream* stream, std::shared_ptr<const DecodedSound> sound)
        : loop(loop)
        , stream(stream)
        , sound(std::move(sound))
    {
    }
    ~Playback()
    {
        freeTimer(loop, startDeadline);
        letGo(stream);
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    pa_mainloop_api* loop;
    pa_stream* stream;
    std::shared_ptr<const DecodedSound> sound;
    std::size_t written = 0;                // bytes
    pa_time_event* startDeadline = nullptr; // until its first samples are written
};

PulseOutput::PulseOutput(pa_mainloop_api* loop, std::string applicationName)
    : loop_(loop)
    , applicationName_(std::move(applicationName))
{
}

PulseOutput::~PulseOutput()
{
    playing_.reset();
    dropContext();
}

void PulseOutput::connect(Listener& listener)
{
    listener_ = &listener;
    if (context_)
        return;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName_.c_str());
    context_ = pa_context_new_with_proplist(loop_, applicationName_.c_str(), properties);
    pa_proplist_free(properties);
    // A game never starts a sound server of its own.
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        lose();
        return;
    }
    pa_context_set_state_callback(context_, contextChanged, this);
    connectDeadline_ = timerAt(loop_, SoundClock::now() + connectPatience, connectTimedOut, this);
}

bool PulseOutput::connected() const
{
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

void PulseOutput::lose()
{
    playing_.reset();
    dropContext();
    if (listener_)
        listener_->serverLost();
}

void PulseOutput::dropContext()
{
    freeTimer(loop_, connectDeadline_);
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseOutput::contextChanged(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        freeTimer(output->loop_, output->connectDeadline_);
        output->listener_->serverAnswered();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server went away (or never was): its streams end with it. The next sound
        // connects anew, to a server started again meanwhile.
        output->lose();
        break;
    default:
        break;
    }
}

void PulseOutput::connectTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    static_cast<PulseOutput*>(self)->lose();
}

void PulseOutput::play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point startBy)
{
    playing_.reset();
    if (!sound || !connected())
        return;
    pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(sound->sampleRate),
                          static_cast<std::uint8_t>(sound->channels)};
    pa_channel_map map{};
    if (!pa_sample_spec_valid(&format)
        || !pa_channel_map_init_extend(&map, static_cast<unsigned>(sound->channels), PA_CHANNEL_MAP_WAVEEX))
        return;
    pa_stream* stream = pa_stream_new(context_, "Sound effect", &format, &map);
    if (!stream)
        return;
    playing_ = std::make_unique<Playback>(loop_, stream, std::move(sound));
    pa_stream_set_state_callback(stream, streamChanged, this);
    pa_stream_set_write_callback(stream, streamWants, this);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(targetLatencyUsec, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    // No sink named: the server's default output at this moment.
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        playing_.reset();
        return;
    }
    // The main loop runs its due timers before it reads the server's answers: a stream the
    // server makes after startBy is given up before any of its samples are written.
    playing_->startDeadline = timerAt(loop_, startBy, startTimedOut, this);
}

void PulseOutput::stop()
{
    playing_.reset();
}

void PulseOutput::startTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    // Connected, but the server did not make the stream in time: it is hung or overloaded.
    static_cast<PulseOutput*>(self)->playing_.reset();
}

bool PulseOutput::isPlaying(pa_stream* stream) const
{
    return playing_ && playing_->stream == stream;
}

void PulseOutput::streamChanged(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (!output->isPlaying(stream))
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->playing_.reset();
        break;
    default:
        break;
    }
}

void PulseOutput::streamWants(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (output->isPlaying(stream))
        output->feed(bytes);
}

void PulseOutput::feed(std::size_t bytes)
{
    Playback& playback = *playing_;
    // Its first samples, in time: it plays to its end unless cut off.
    freeTimer(loop_, playback.startDeadline);
    const auto* data = reinterpret_cast<const std::uint8_t*>(playback.sound->samples.data());
    const std::size_t total = playback.sound->samples.size() * sizeof(std::int16_t);
    const std::size_t chunk = std::min(bytes, total - playback.written);
    if (chunk > 0
        && pa_stream_write(playback.stream, data + playback.written, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        playing_.reset();
        return;
    }
    playback.written += chunk;
    if (playback.written == total) {
        pa_stream_set_write_callback(playback.stream, nullptr, nullptr);
        // Played to its end, then let go; a short sound starts playing here too.
        if (pa_operation* drain = pa_stream_drain(playback.stream, streamDrained, this))
            pa_operation_unref(drain);
    }
}

void PulseOutput::streamDrained(pa_stream* stream, int, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (output->isPlaying(stream))
        output->playing_.reset();
}

} // namespace tk
