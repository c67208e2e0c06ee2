#include "toolkit/media/soundthread.h"

#include "toolkit/media/pulseoutput.h"
#include "toolkit/media/sounddispatcher.h"
#include "toolkit/media/soundlibrary.h"

#include <fcntl.h>
#include <pulse/mainloop.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace tk {

SoundThread::SoundThread(std::string applicationName, std::vector<std::string> preload, PendingSound& pending)
    : pending_(pending)
    , loop_(pa_mainloop_new())
{
    // The thread is woken through a pipe of its own, which its main loop watches:
    // pa_mainloop_wakeup() alone can be lost, since the loop drains its wake-up pipe when
    // it prepares to wait, which may be just after a sound was put.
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
    const std::lock_guard lock(mutex_);
    if (done_)
        return;
    const char byte = 1;
    // A full pipe wakes the thread as well as one more byte would.
    [[maybe_unused]] const ssize_t written = ::write(wakeup_[1], &byte, 1);
}

bool SoundThread::finish(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    if (!thread_.joinable())
        return done_;
    quit_ = true;
    lock.unlock();
    wake();
    lock.lock();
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

struct SoundThread::Serving {
    SoundThread* thread;
    SoundDispatcher* dispatcher;
};

void SoundThread::woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* serving)
{
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) {}
    const auto& [thread, dispatcher] = *static_cast<Serving*>(serving);
    {
        const std::lock_guard lock(thread->mutex_);
        if (thread->quit_) {
            pa_mainloop_quit(thread->loop_, 0);
            return;
        }
    }
    dispatcher->soundAsked();
}

void SoundThread::run(const std::string& applicationName, const std::vector<std::string>& preload)
{
    {
        pa_mainloop_api* api = pa_mainloop_get_api(loop_);
        PulseOutput output(api, applicationName);
        SoundLibrary library(desktopDefaultSound);
        // Connects while the files are decoded.
        SoundDispatcher dispatcher(pending_, library, output);
        library.preload(preload);
        // A sound put meanwhile has woken the pipe, and is served first.
        Serving serving{this, &dispatcher};
        pa_io_event* wakeups = api->io_new(api, wakeup_[0], PA_IO_EVENT_INPUT, woken, &serving);
        pa_mainloop_run(loop_, nullptr);
        api->io_free(wakeups);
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
