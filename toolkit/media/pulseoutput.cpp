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

std::string serverError(pa_context* context)
{
    return std::string("no sound server answers (") + pa_strerror(pa_context_errno(context)) + ")";
}

} // namespace

struct PulseOutput::Playback {
    pa_stream* stream = nullptr;
    std::shared_ptr<const DecodedSound> sound;
    SoundClock::time_point askedAt;
    std::size_t written = 0;                // bytes
    pa_time_event* startDeadline = nullptr; // until its first samples are written
};

PulseOutput::PulseOutput(pa_mainloop_api* loop, std::string applicationName,
                         std::function<void(const std::string&)> report)
    : loop_(loop)
    , applicationName_(std::move(applicationName))
    , report_(std::move(report))
{
}

PulseOutput::~PulseOutput()
{
    abandon();
    dropContext();
}

pa_time_event* PulseOutput::timer(std::chrono::milliseconds after,
                                  void (*callback)(pa_mainloop_api*, pa_time_event*, const struct timeval*, void*))
{
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), static_cast<pa_usec_t>(after.count()) * PA_USEC_PER_MSEC);
    return loop_->time_new(loop_, &when, callback, this);
}

void PulseOutput::cancel(pa_time_event*& event)
{
    if (event)
        loop_->time_free(event);
    event = nullptr;
}

void PulseOutput::connect()
{
    if (context_)
        return;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName_.c_str());
    context_ = pa_context_new_with_proplist(loop_, applicationName_.c_str(), properties);
    pa_proplist_free(properties);
    if (!context_)
        return;
    pa_context_set_state_callback(context_, contextChanged, this);
    // A game never starts a sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        report_(serverError(context_));
        dropContext();
        return;
    }
    connectDeadline_ = timer(connectPatience, connectTimedOut);
}

void PulseOutput::dropContext()
{
    cancel(connectDeadline_);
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
        output->cancel(output->connectDeadline_);
        if (output->waiting_)
            output->start();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server went away (or never was): its streams end with it. The next sound
        // connects anew, to a server started again meanwhile.
        output->report_(serverError(context));
        output->waiting_.reset();
        output->abandon();
        output->dropContext();
        break;
    default:
        break;
    }
}

void PulseOutput::connectTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    output->report_("the sound server does not answer");
    output->waiting_.reset();
    output->dropContext();
}

void PulseOutput::play(std::shared_ptr<const DecodedSound> sound, SoundClock::time_point askedAt)
{
    abandon();
    if (!sound)
        return;
    waiting_ = std::move(sound);
    waitingAskedAt_ = askedAt;
    if (!context_)
        connect();
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        start();
}

void PulseOutput::stop()
{
    waiting_.reset();
    abandon();
}

void PulseOutput::abandon()
{
    if (!playing_)
        return;
    cancel(playing_->startDeadline);
    letGo(playing_->stream);
    delete playing_;
    playing_ = nullptr;
}

void PulseOutput::start()
{
    std::shared_ptr<const DecodedSound> sound = std::move(waiting_);
    if (!sound || tooLate(waitingAskedAt_, SoundClock::now()))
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
    auto* playback = new Playback{stream, std::move(sound), waitingAskedAt_};
    playing_ = playback;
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
        abandon();
        return;
    }
    // The server made the stream in time, or the sound is dropped.
    const auto left = soundPatience - (SoundClock::now() - playback->askedAt);
    playback->startDeadline =
        timer(std::max(std::chrono::duration_cast<std::chrono::milliseconds>(left), std::chrono::milliseconds(1)),
              startTimedOut);
}

void PulseOutput::startTimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    // Connected, but the server did not make the stream in time: it is hung or overloaded.
    static_cast<PulseOutput*>(self)->abandon();
}

void PulseOutput::streamChanged(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (!output->playing_ || output->playing_->stream != stream)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->abandon();
        break;
    default:
        break;
    }
}

void PulseOutput::streamWants(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (output->playing_ && output->playing_->stream == stream)
        output->feed(bytes);
}

void PulseOutput::feed(std::size_t bytes)
{
    Playback& playback = *playing_;
    if (playback.startDeadline) {
        // Its first samples: a sound that could not start within its patience is dropped.
        if (tooLate(playback.askedAt, SoundClock::now())) {
            abandon();
            return;
        }
        cancel(playback.startDeadline);
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(playback.sound->samples.data());
    const std::size_t total = playback.sound->samples.size() * sizeof(std::int16_t);
    const std::size_t chunk = std::min(bytes, total - playback.written);
    if (chunk > 0
        && pa_stream_write(playback.stream, data + playback.written, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        abandon();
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
    if (output->playing_ && output->playing_->stream == stream)
        output->abandon();
}

} // namespace tk
