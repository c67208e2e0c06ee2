#include "toolkit/media/soundthread.h"

#include "toolkit/media/pulseoutput.h"
#include "toolkit/media/soundlibrary.h"

#include <pulse/mainloop.h>

#include <cstdio>
#include <utility>

namespace tk {
namespace {

// Plays what the request asks for. Its patience counts the wait for the sound server, not
// the time spent here decoding a file that changed or making the default sound.
void serve(SoundLibrary& library, SoundOutput& output, const SoundRequest& request)
{
    const SoundClock::time_point before = SoundClock::now();
    const SoundLibrary::Choice choice = library.choose(request.path);
    output.play(choice.sound, request.askedAt + (SoundClock::now() - before));
}

} // namespace

SoundThread::SoundThread(std::string applicationName, std::vector<std::string> preload)
    : loop_(pa_mainloop_new())
{
    thread_ = std::thread([this, name = std::move(applicationName), files = std::move(preload)] { run(name, files); });
}

SoundThread::~SoundThread()
{
    finish(std::chrono::milliseconds::max());
}

void SoundThread::ask(SoundRequest request)
{
    const std::lock_guard lock(mutex_);
    if (done_)
        return;
    request_ = std::move(request);
    asked_ = true;
    pa_mainloop_wakeup(loop_);
}

bool SoundThread::finish(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    if (!thread_.joinable())
        return done_;
    quit_ = true;
    if (!done_)
        pa_mainloop_wakeup(loop_);
    const bool ended = patience == std::chrono::milliseconds::max()
                           ? (ended_.wait(lock, [this] { return done_; }), true)
                           : ended_.wait_for(lock, patience, [this] { return done_; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
    return ended;
}

void SoundThread::report(const std::string& applicationName, const std::string& why)
{
    const std::lock_guard lock(mutex_);
    // At start nothing is said: a machine with no sound server is no fault until a sound
    // is asked for. Then one line, once.
    if (!asked_ || reported_)
        return;
    reported_ = true;
    std::fprintf(stderr, "%s: sounds cannot be heard: %s\n", applicationName.c_str(), why.c_str());
}

void SoundThread::run(const std::string& applicationName, const std::vector<std::string>& preload)
{
    {
        PulseOutput output(pa_mainloop_get_api(loop_), applicationName,
                           [this, &applicationName](const std::string& why) { report(applicationName, why); });
        SoundLibrary library(desktopDefaultSound);
        output.connect();
        library.preload(preload);
        for (;;) {
            std::optional<SoundRequest> request;
            {
                const std::lock_guard lock(mutex_);
                if (quit_)
                    break;
                request = std::exchange(request_, std::nullopt);
            }
            if (request) {
                if (tooLate(request->askedAt, SoundClock::now()))
                    output.stop();
                else
                    serve(library, output, *request);
            }
            // Until the server or a new request has something for us.
            if (pa_mainloop_iterate(loop_, 1, nullptr) < 0)
                break;
        }
    }
    const std::lock_guard lock(mutex_);
    pa_mainloop_free(loop_);
    loop_ = nullptr;
    done_ = true;
    ended_.notify_all();
}

} // namespace tk
