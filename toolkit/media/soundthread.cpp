#include "toolkit/media/soundthread.h"

#include "toolkit/media/pulseoutput.h"
#include "toolkit/media/soundlibrary.h"

#include <fcntl.h>
#include <pulse/mainloop.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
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
    // The thread is woken through a pipe of its own, which its main loop watches:
    // pa_mainloop_wakeup() alone can be lost, since the loop drains its wake-up pipe when
    // it prepares to wait, which may be just after a request was handed over.
    if (!loop_ || ::pipe2(wakeup_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("the sound thread cannot be set up");
    thread_ = std::thread([this, name = std::move(applicationName), files = std::move(preload)] { run(name, files); });
}

SoundThread::~SoundThread()
{
    finish(std::chrono::milliseconds::max());
}

void SoundThread::wake()
{
    const char byte = 1;
    // A full pipe wakes the thread as well as one more byte would.
    [[maybe_unused]] const ssize_t written = ::write(wakeup_[1], &byte, 1);
}

void SoundThread::ask(SoundRequest request)
{
    const std::lock_guard lock(mutex_);
    if (done_)
        return;
    request_ = std::move(request);
    asked_ = true;
    wake();
}

bool SoundThread::finish(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    if (!thread_.joinable())
        return done_;
    quit_ = true;
    if (!done_)
        wake();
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

struct SoundThread::Serving {
    SoundThread* thread;
    SoundLibrary* library;
    PulseOutput* output;
};

void SoundThread::woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* serving)
{
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) {}
    const auto& [thread, library, output] = *static_cast<Serving*>(serving);
    std::optional<SoundRequest> request;
    {
        const std::lock_guard lock(thread->mutex_);
        if (thread->quit_) {
            pa_mainloop_quit(thread->loop_, 0);
            return;
        }
        request = std::exchange(thread->request_, std::nullopt);
    }
    if (!request)
        return;
    if (tooLate(request->askedAt, SoundClock::now()))
        output->stop();
    else
        serve(*library, *output, *request);
}

void SoundThread::run(const std::string& applicationName, const std::vector<std::string>& preload)
{
    {
        pa_mainloop_api* api = pa_mainloop_get_api(loop_);
        PulseOutput output(api, applicationName,
                           [this, &applicationName](const std::string& why) { report(applicationName, why); });
        SoundLibrary library(desktopDefaultSound);
        output.connect();
        library.preload(preload);
        // Requests handed over meanwhile wait in the pipe, and are served first.
        Serving serving{this, &library, &output};
        pa_io_event* requests = api->io_new(api, wakeup_[0], PA_IO_EVENT_INPUT, woken, &serving);
        pa_mainloop_run(loop_, nullptr);
        api->io_free(requests);
    }
    const std::lock_guard lock(mutex_);
    pa_mainloop_free(loop_);
    loop_ = nullptr;
    ::close(wakeup_[0]);
    ::close(wakeup_[1]);
    done_ = true;
    ended_.notify_all();
}

} // namespace tk
